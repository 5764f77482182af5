#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/physics/touch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace Game::Scripts {

/// One balloon of a celebration.
class Balloon final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows it and floats it there.
  void Fly(engine::Vec2 toPosition, float time);
  void Hide() { GetObject().SetActive(false); }
  /// Stops its flight where it is.
  void Disable() { _tweenFly.Kill(); }
  void SetSprite(engine::Asset<engine::Picture> sprite) { _renderer->SetPicture(std::move(sprite)); }
  void SetScale(float value) { _renderer->GetObject().SetLocalScale(value); }

  /// Raised at the end of each flight.
  engine::Event<>& OnPosition() { return _onPosition; }

 private:
  void OnDisable() override { Disable(); }
  void Arrive();

  engine::Ref<engine::SpriteRenderer> _renderer;
  bool _canHideOnPosition = true;
  engine::Event<> _onPosition;
  engine::Tween _tweenFly;
};

/// Bursts the balloon that it is part of when a finger comes down on its collider.
class BalloonSkin final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnPress(const engine::Touch& touch) override;

  engine::Asset<engine::Template> _burst;
  engine::Asset<engine::SoundClip> _sound;
};

}  // namespace Game::Scripts
