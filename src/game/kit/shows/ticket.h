#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/render/sprite_renderer.h"

namespace Game {

/// A ticket that is held up large and shining, and then flies off to where it is spent or kept.
class Ticket final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows it at one place and flies it to the other. It must be active; it is deactivated before `onComplete`.
  void Show(engine::Vec2 showPosition, engine::Vec2 destination, engine::Action onComplete);
  /// Shows it half way to its destination.
  void Show(engine::Vec2 destination, engine::Action onComplete = {});

  static engine::Vec2 CalcMidPointOnVector(engine::Vec2 start, engine::Vec2 end) { return (start + end) / 2.f; }

 private:
  struct Pose {
    engine::Vec2 position;
    float rotation;
    float scale;
    float shine;
  };

  void FlyAway(engine::Vec2 destination, const engine::Action& onComplete);
  void Reach(const Pose& pose, float seconds, engine::Action then);

  engine::Ref<engine::SpriteRenderer> _image;
  engine::Ref<engine::SpriteRenderer> _glow;
  engine::Ref<engine::SpriteRenderer> _shadow;
  engine::Asset<engine::SoundClip> _soudFly;
  float _scaleShow = 3;
  float _scaleHide = 0.3f;
  float _timeShow = 1.5f;
  float _timeHide = 0.7f;
};

}  // namespace Game
