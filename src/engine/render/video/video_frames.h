#pragma once

#include <future>
#include <memory>

#include "engine/render/picture.h"
#include "engine/render/video/video_decoder.h"

namespace engine {

/// One run through a film, as a picture that follows it. Frames are decoded in the background, and only when asked for.
class VideoFrames {
 public:
  explicit VideoFrames(Asset<VideoClip> clip);

  /// Starts decoding that frame, unless it is there already or another is under way.
  void Request(int frame);
  /// The picture of that frame. A live app gets the latest that is ready, or at first none; a headless one waits.
  /// A malformed frame is logged, and the picture stays as it was.
  const Picture* Show(int frame);

 private:
  void Collect(bool wait);

  std::shared_ptr<VideoDecoder> _decoder;  // shared with the job, which may outlive this
  std::future<Pixels> _job;
  int _requested = -1;
  std::shared_ptr<Picture> _picture;
  /// The frame shown before, whose memory the next is decoded into: a film's frame is megabytes, and to give so much
  /// back to the system and take it again each frame costs the game's thread a millisecond.
  Pixels _spare;
};

}  // namespace engine
