#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "game/kit/observable_value.h"

namespace Game::ZoverOzura2::Scripts::Movement {
class MovementMultiplierModifier;
}

/// A rider's jump: the body slides on while its picture rises and falls, and riders, pick-ups and obstacles pass
/// through one another until it lands.
namespace Game::ZoverOzura2::Scripts::JumpSystem {

class Jump final : public engine::Component {
 public:
  /// The rise over the share of the jump: a crouch, a quick rise to the top at 40 %, a float and a landing.
  static engine::Curve DefaultCurve();

  void Describe(engine::Fields& fields) override;

  /// Takes off; ask `JumpCondition::IsCanJump` first.
  void ActivateJump();
  bool IsJumping() const { return _isJumping; }
  ::Game::Scripts::Observable::FloatClamped01ObservableValue& NormalizedJumpProcess() { return _normalizedJumpProcess; }
  engine::Event<>& OnStart() { return _onStart; }
  engine::Event<>& OnComplete() { return _onComplete; }

  float JumpHeight = 3.3f;
  float JumpDuration = 2;

 private:
  void Validate() const override;
  void FixedUpdate() override;
  // Leaving in the air must not leave every later scene's riders passing through things.
  void OnDisable() override { Land(false); }
  void OnDestroy() override { Land(false); }
  void Land(bool announce);
  static void IgnoreCollisions(bool ignore);

  engine::Ref<engine::Object> _jumpObject;
  engine::Curve _jumpCurve = DefaultCurve();
  engine::Vec3 _initialPosition{0};
  ::Game::Scripts::Observable::FloatClamped01ObservableValue _normalizedJumpProcess;
  bool _isJumping = false;
  engine::Event<> _onStart;
  engine::Event<> _onComplete;
};

/// Whether a rider may take off: not in the air, and not pressed against the other rider.
class JumpCondition {
 public:
  /// The width and height of the space around the rider that must hold no other rider.
  static constexpr engine::Vec2 CapsuleSize{2.16f, 1.18f};

  static bool IsCanJump(const Jump& jump);
};

}  // namespace Game::ZoverOzura2::Scripts::JumpSystem

namespace Game::ZoverOzura2::Scripts {

/// Changes a rider's speed over its jump by a curve, and holds the landing speed for half a second.
class JumpToMovementMediator final : public engine::Component {
 public:
  static constexpr float kLandingSeconds = 0.5f;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnJumpStart();
  void OnJumpProgress(float progress);
  void OnJumpComplete();

  engine::Ref<Movement::MovementMultiplierModifier> _movementMultiplierModifier;
  engine::Ref<JumpSystem::Jump> _jump;
  engine::Curve _multiplierCurve = engine::Curve({{0, 1}, {1, 1}});
};

}  // namespace Game::ZoverOzura2::Scripts
