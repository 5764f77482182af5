#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace WaterVolleyball {

/// Marks a collider as water: a ball that touches it is out.
class Water final : public engine::Component {};

/// The ball's picture. Its root turns with every hit, and the picture under it keeps its own way up.
class BallView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Turns the root by the angle of the hit and sets it spinning anew, either way, at a speed of its own.
  void PlayAnimation(float angle);

 private:
  void OnDisable() override;

  engine::Ref<engine::Object> _root;
  engine::Ref<engine::Object> _spriteRendererTransform;
  engine::Tween _rotationTween;
};

/// The ball: a body that is lobbed from one side to the other and is out when it touches water.
class Ball final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;

  /// Puts the ball into play there, at rest.
  void Spawn(engine::Vec2 position);
  /// Lobs it at the target, so many degrees above the level, and turns it over to the other side. Nothing while the
  /// ball is out.
  void PushTo(engine::Vec2 target, float angle);
  void ClearVelocity();

  /// The child's character hit it last.
  bool IsPlayerBall() const { return isPlayerBall; }
  void SetPlayerBall(bool playerBall) { isPlayerBall = playerBall; }
  /// It is in play and may be hit.
  bool CanBePushed() const { return canBePushed; }
  void SetCanBePushed(bool pushed) { canBePushed = pushed; }
  /// It has been hit at least once since the scene began.
  bool WasPushedAtFirst() const { return wasPushedAtFirst; }

  /// Raised once each time the ball lands in the water.
  engine::Event<>& OnFallInWater() { return _onFallInWater; }

 private:
  void OnCollisionEnter(engine::Collider& other) override;

  engine::Ref<engine::Rigidbody> _rigidbody2D;
  engine::Ref<BallView> _ballView;
  bool isPlayerBall = true;
  bool canBePushed = false;
  bool wasPushedAtFirst = false;
  engine::Event<> _onFallInWater;
};

/// The reach of a character: it tells when a ball in play comes into it.
class BallInTriggerChecker final : public engine::Component, public engine::ContactListener {
 public:
  engine::Event<>& OnBallInReach() { return _onBallInReach; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Event<> _onBallInReach;
};

/// The splash where the ball lands.
class BallWaterDropParticle final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Splash();

  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<Ball> _ball;
  engine::Vec2 _positionOffset{0};
};

}  // namespace WaterVolleyball
