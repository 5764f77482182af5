#pragma once

#include <memory>

#include "engine/render/pixels.h"
#include "engine/render/video/video_clip.h"

namespace engine {

/// Turns a film's frames into pixels. Every fault is a `ContentError` that names the file. Any thread.
class VideoDecoder {
 public:
  explicit VideoDecoder(Asset<VideoClip> clip);
  ~VideoDecoder();

  float FramesPerSecond() const;
  Vec2 Size() const;

  /// Decodes onward to that frame, counted from 0. It cannot go back: an earlier frame gives the latest again.
  /// The pixels are written into `reused`, whose memory is kept when it is large enough.
  Pixels Decode(int frame, Pixels reused = {});

 private:
  struct Codec;

  Asset<VideoClip> _clip;
  std::unique_ptr<Codec> _codec;
  int _decoded = 0;
};

}  // namespace engine
