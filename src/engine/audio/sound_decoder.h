#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/sound_clip.h"

namespace engine {

/// One instant of sound.
struct StereoSample {
  float left = 0;
  float right = 0;
};

/// Reads a clip's samples in order; a mono clip's go to both sides. Every fault is a `ContentError` that names the
/// clip's file. Any thread.
class SoundDecoder {
 public:
  explicit SoundDecoder(Asset<SoundClip> clip);
  ~SoundDecoder();

  int64_t Samples() const;
  int Frequency() const;

  /// Fills `samples` and answers how many it gave, which is fewer only at the clip's end.
  size_t Read(std::span<StereoSample> samples);
  void Seek(int64_t sample);

 private:
  struct Stream;

  void Open();
  [[noreturn]] void Fail(std::string_view problem) const;

  Asset<SoundClip> _clip;
  std::unique_ptr<Stream> _stream;
  int64_t _position = 0;
};

}  // namespace engine
