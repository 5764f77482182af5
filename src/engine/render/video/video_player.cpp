/*
 * Plays a film by its own clock. `Update` advances `_time`, and `Draw` turns that into a frame
 * number and asks `VideoFrames` for its picture. `Prepare` makes the frames and `Stop` drops them,
 * so `_frames` is set only while there is a clip.
 */
#include "engine/render/video/video_player.h"

#include "engine/app.h"
#include "engine/audio/voice.h"
#include "engine/core/global.h"
#include "engine/device/screen.h"
#include "engine/scene/lifecycle.h"

namespace engine {

void VideoPlayer::Describe(Fields& fields) {
  fields.Optional("clip", _clip);
  fields.Optional("sound", _sound);
  fields.Optional("fullScreen", _fullScreen);
  fields.Optional("size", _size);
  fields.Optional("background", _background);
  fields.Optional("playOnAwake", _playOnAwake);
  fields.Action("Play", this, &VideoPlayer::Play);
  fields.Action("Stop", this, &VideoPlayer::Stop);
  Renderer::Describe(fields);
}

Rect VideoPlayer::Bounds() const { return Pose().Bounds(Area()); }

void VideoPlayer::Draw(DrawList& list) {
  if (!_frames) return;
  // At 25 frames per second, 1.5 seconds gives frame 37. At the very end the product equals the
  // frame count, one too many, hence the limit.
  const int frame = std::min(static_cast<int>(_time * _clip->FramesPerSecond()), _clip->FrameCount() - 1);
  if (const Picture* picture = _frames->Show(frame)) {
    list.Quad(*picture, Pose(), Area());
  } else {
    list.Fill(Pose(), Area(), {_background});
  }
}

void VideoPlayer::SetClip(Asset<VideoClip> clip, Asset<SoundClip> sound) {
  // Must come before the clip changes, since `_frames` still decodes the old one.
  Stop();
  _clip = std::move(clip);
  _sound = std::move(sound);
}

void VideoPlayer::SetFullScreen(bool fullScreen) {
  _fullScreen = fullScreen;
  Global<Lifecycle>().NoteChange(GetObject());
}

void VideoPlayer::Prepare() {
  if (!_clip || _frames) return;
  _frames.emplace(_clip);
  if (App::Options().mode == RunMode::Live) _frames->Request(0);
}

void VideoPlayer::Play() {
  if (!_clip || !IsEnabled() || !GetObject().IsActiveInHierarchy()) return;
  // A film that is only prepared has its time at 0 and keeps its frames, so the work already done
  // on the first is not lost.
  if (_time > 0) Stop();
  Prepare();
  _playing = true;
  _startFrame = Time::Frame();
  // The film does not wait for a paused listener, so its sound must not either.
  if (_sound) _voice = Voice::Start(_sound, 0, {.ignoreListenerPause = true});
}

void VideoPlayer::Stop() {
  _frames.reset();
  _voice = nullptr;
  _prepared = false;
  _playing = false;
  _time = 0;
}

void VideoPlayer::OnEnable() {
  if (_playOnAwake && !_playing) Play();
}

void VideoPlayer::Update() {
  // The flag is set before the event is raised, so a handler's `Stop` can clear it again.
  if (_frames && !std::exchange(_prepared, true)) _onPrepared.Raise();
  // The frame in which `Play` was called is not counted, as its delta covers time before the film
  // began.
  if (!_playing || App::IsPaused() || Time::Frame() == _startFrame) return;
  _time += Time::Delta(Clock::Real);
  if (_time < _clip->Length()) return;
  _time = _clip->Length();
  // Cleared before the event, so that a handler may call `Play` again without having it undone
  // here.
  _playing = false;
  _onFinished.Raise();
}

Rect VideoPlayer::Area() const {
  if (!_clip) return {};
  if (!_fullScreen) return Rect::Around(Vec2(0), _size.value_or(_clip->Size() / Picture::kArtUnits));
  const Vec2 stretch = Screen::Size() / _clip->Size();
  // The larger stretch covers the screen. A film of 640 by 360 on a screen of 1920 by 1200 has
  // stretches 3 and 3.33, becomes 2133 by 1200 and loses its sides.
  return Rect::Around(Screen::Size() / 2.f, _clip->Size() * std::max(stretch.x, stretch.y));
}

Affine VideoPlayer::Pose() const { return _fullScreen ? Affine() : GetObject().ToWorld(); }

}  // namespace engine
