#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_decoder.h"

namespace engine {

/// How a sound is to be heard right now.
struct Mix {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool held = false;

  bool operator==(const Mix&) const = default;
};

/// What the frame tells the mixer about one sound. A sound that plays to its end needs no order to stop.
struct MixOrder {
  enum class Kind { Start, Change, Stop };

  Kind kind = Kind::Start;
  int64_t id = 0;
  Mix mix;
  Asset<SoundClip> clip;
  int64_t fromSample = 0;
};

/// Makes the samples that are heard, by streaming each sound to OpenAL. It only follows orders: nothing in the game
/// ever waits for it or asks it anything. There is one at a time, used by one thread.
class Mixer {
 public:
  /// The samples a second of a loopback mixer.
  static constexpr int kLoopbackFrequency = 48'000;

  enum class Output { Speakers, Loopback };

  /// Throws when the output cannot be opened.
  explicit Mixer(Output output);
  ~Mixer();

  void Follow(std::span<const MixOrder> orders);
  /// Decodes ahead of each sound and lets go of those that are over. Call it every few milliseconds while it plays.
  void Feed();
  /// Whether a sound is being heard, rather than none or only those held.
  bool IsPlaying() const;
  /// Stops or restarts the device's own mixing, which goes on in silence too. A loopback mixer mixes only when asked.
  void Rest(bool resting);
  /// Loopback only: mixes the next samples.
  void Render(std::span<StereoSample> samples);

 private:
  struct Device;
  class Channel;

  std::unique_ptr<Device> _device;
  std::map<int64_t, std::unique_ptr<Channel>> _channels;
};

}  // namespace engine
