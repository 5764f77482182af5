#pragma once

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/live_count.h"

namespace engine {

/// One playing of a clip. Its position moves on the engine's real clock, whether or not anything is heard.
/// It stops when its last holder lets go. Games use an `AudioSource`.
class Voice : public LiveCounted<Voice> {
 public:
  /// A higher pitch plays at this one. At 0 or below a voice stands still.
  static constexpr float kHighestPitch = 8;

  struct Settings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool ignoreListenerPause = false;
  };

  /// Starts the clip at a position in seconds, and traces a "sound" with the clip's length. A voice let go
  /// before it has played to its end traces "sound stopped" with the position that it reached.
  static std::shared_ptr<Voice> Start(Asset<SoundClip> clip, double seconds, const Settings& settings);

  Voice() = default;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Whether it has played to its end.
  bool HasEnded() const { return _ended; }
  /// Seconds into the clip; 0 once it has ended.
  double Position() const { return _position; }
  void Seek(double seconds);

  Settings settings;

 private:
  friend class SoundSystem;

  Mix PresentMix() const;
  void Advance(float seconds);

  Asset<SoundClip> _clip;
  double _position = 0;
  bool _ended = false;
  bool _jumped = false;  // the mixer does not know this position yet
};

}  // namespace engine
