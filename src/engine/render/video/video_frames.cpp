/*
 * Runs at most one decoding job at a time and moves its result into a picture. `Request` starts
 * the job and `Collect` takes it in, while the pixel memory goes round from `_spare` to the job,
 * to the picture and back.
 */
#include "engine/render/video/video_frames.h"

#include "engine/app.h"
#include "engine/core/frame_profile.h"
#include "engine/core/threads.h"
#include "engine/render/display.h"

namespace engine {

VideoFrames::VideoFrames(Asset<VideoClip> clip) : _decoder(std::make_shared<VideoDecoder>(std::move(clip))) {}

void VideoFrames::Request(int frame) {
  if (!_decoder || _job.valid() || frame <= _requested) return;
  _requested = frame;
  _job = RunInBackground([decoder = _decoder, frame, reused = std::move(_spare)]() mutable {
    return decoder->Decode(frame, std::move(reused));
  });
}

const Picture* VideoFrames::Show(int frame) {
  const bool wait = App::Options().mode == RunMode::Headless;
  // The first `Collect` clears a finished job, or else `Request` would refuse to start another;
  // the second takes in the new one if it is already done.
  Collect(wait);
  Request(frame);
  Collect(wait);
  return _picture.get();
}

void VideoFrames::Collect(bool wait) {
  if (!_job.valid()) return;
  if (_job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    if (!wait) return;
    const auto start = std::chrono::steady_clock::now();
    {
      const FrameProfile::Aside unseen;  // as the display leaves it out of the frame
      const ProfileSection section("waiting for a film's frame");
      _job.wait();
    }
    detail::AddWaiting(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  Pixels pixels;
  if (!Guarded("Decoding a film", [&] { pixels = _job.get(); })) {
    // Without a decoder `Request` does nothing, so after a failure the film stays at its last
    // picture.
    _decoder = nullptr;
  } else if (_picture) {
    _spare = _picture->Update(std::move(pixels), /*opaque=*/true);  // a film has no alpha
  } else {
    _picture = Picture::FromPixels(std::move(pixels));
  }
}

}  // namespace engine
