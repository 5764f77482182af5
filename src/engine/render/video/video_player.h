#pragma once

#include <memory>
#include <optional>

#include "engine/audio/sound_clip.h"
#include "engine/render/renderer.h"
#include "engine/render/video/video_clip.h"
#include "engine/render/video/video_frames.h"

namespace engine {

class Voice;

/// Shows a film, around its object or over the whole screen. It runs on real time and waits while the app is in the
/// background. The first frame shows once it is prepared, and the last stays until it is stopped or switched off.
class VideoPlayer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;
  bool IsOnScreen() const override { return _fullScreen; }

  /// Stops, and takes another film, with a sound to play beside it if one is given.
  void SetClip(Asset<VideoClip> clip, Asset<SoundClip> sound = nullptr);
  /// Fills the screen above all cameras, keeping the film's shape and cropping what overflows.
  void SetFullScreen(bool fullScreen);
  /// What fills its place while there is no frame to show yet.
  void SetBackground(Color color) { _background = color; }

  /// Gets ready without playing. `OnPrepared` follows with the next update.
  void Prepare();
  /// Plays from the beginning, preparing first if need be. Without a film, or while switched off, it does nothing.
  void Play();
  /// Ends it without `OnFinished`, and shows nothing.
  void Stop();

  /// True from `Play` to the film's end.
  bool IsPlaying() const { return _playing; }
  /// Seconds into the film.
  float Time() const { return static_cast<float>(_time); }

  Event<>& OnPrepared() { return _onPrepared; }
  Event<>& OnFinished() { return _onFinished; }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

  /// The rectangle that the film covers: in pixels when full screen, else in its object's space.
  Rect Area() const;
  Affine Pose() const;

  Asset<VideoClip> _clip;
  Asset<SoundClip> _sound;
  bool _fullScreen = false;
  std::optional<Vec2> _size;
  Color _background = kClear;
  bool _playOnAwake = false;

  std::optional<VideoFrames> _frames;
  std::shared_ptr<Voice> _voice;
  bool _prepared = false;
  bool _playing = false;
  double _time = 0;
  int64_t _startFrame = 0;
  Event<> _onPrepared;
  Event<> _onFinished;
};

}  // namespace engine
