#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/resources.h"

namespace engine {

/// A voice line, an effect or a tune: NAME.opus. An asset.
/// It holds no samples, only where to find them, so hundreds may be kept at hand. They are decoded as they are heard.
class SoundClip {
 public:
  static constexpr std::string_view kSuffix = ".opus";

  /// Both throw a `ContentError` that names the file when it is no sound. Any thread.
  static Asset<SoundClip> Load(const ContentFile& file);
  static Asset<SoundClip> FromBytes(std::string name, std::string bytes);

  /// The name without folders or suffix: "n-48".
  const std::string& Name() const { return _name; }
  /// In seconds, at a pitch of 1.
  float Length() const { return static_cast<float>(static_cast<double>(_samples) / _frequency); }
  /// The length in samples of one channel, and how many of them make a second.
  int64_t Samples() const { return _samples; }
  int Frequency() const { return _frequency; }

 private:
  friend class SoundDecoder;

  static Asset<SoundClip> Measured(SoundClip clip);

  std::string _name;
  std::filesystem::path _file;  // empty when the bytes are in memory
  std::string _bytes;
  int64_t _samples = 0;
  int _frequency = 1;
};

}  // namespace engine
