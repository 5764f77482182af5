#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"

namespace engine {

/// A short film: the Theora stream of NAME.ogv, kept compressed in memory. An asset. Any sound in the file is ignored.
class VideoClip {
 public:
  static constexpr std::string_view kSuffix = ".ogv";

  /// Throws a `ContentError` that names the file when it is not a whole film.
  static Asset<VideoClip> Load(const ContentFile& file);

  int FrameCount() const { return static_cast<int>(_packets.size()) - kHeaderPackets; }
  float FramesPerSecond() const { return _framesPerSecond; }
  float Length() const { return static_cast<float>(FrameCount()) / _framesPerSecond; }
  /// In pixels.
  Vec2 Size() const { return _size; }

 private:
  friend class VideoDecoder;

  static constexpr int kHeaderPackets = 3;

  std::string _file;
  std::vector<std::string> _packets;  // the headers, and then one for each frame
  float _framesPerSecond = 1;
  Vec2 _size{0};
};

}  // namespace engine
