#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/touch.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/volleyball-springboard/springboard/kit.h"

namespace JumpingFromSpringboard {

/// The card of the jumper on the board: portrait, name and best jump.
class JumperInfo final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Set(const PlayerController& player);

 private:
  engine::Ref<engine::Image> _infoHolder;
  std::vector<engine::Asset<engine::Picture>> _infoJumpers;
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _record;
};

/// A panel of the screen that bounces in and slides out, spinning as it goes if it should, a little quicker each time.
class Panel final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Show(engine::Action onComplete = {});
  void Hide(engine::Action onComplete = {});

 private:
  void Awake() override;
  engine::Tween StartRotation();
  void UpdateRotationSpeed();

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Vec2 _hidePosition{0};
  float _showTime = 1.5f;
  float _hideTime = 1.5f;
  bool _canRotateWhenHiding = false;
  float _startRotationSpeed = 100;
  float _maxRotationSpeed = 360;
  float _accelerationTime = 2;
  engine::Vec2 _showPosition{0};
  float _rotationSpeed = 100;
  engine::Tween _move;
  engine::Tween _spin;
};

/// A toy by the pool that plays its motion when tapped; the lamp switches on and off.
class Funn_elements final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("check", check); }

 private:
  void OnPress(const engine::Touch& touch) override;
  bool check = false;
};

/// The pool's own splash: where a falling body comes into the water, it throws up spray and sounds.
class WaterEntry final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::ParticleSystem> _splash;
  std::string _sound = "splash";
};

}  // namespace JumpingFromSpringboard
