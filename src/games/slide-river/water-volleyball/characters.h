#pragma once

#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"
#include "games/slide-river/water-volleyball/ball.h"

namespace WaterVolleyball {

/// A player in the pool: it treads water, and kicks whenever the ball comes into its reach.
class VolleyballPlayer final : public engine::Component {
 public:
  static constexpr char kIdle[] = "volleyball_idle_1";
  static constexpr char kKick[] = "volleyball_kick_1";

  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Kick();
  void OnAnimationComplete(std::string_view clip);
  /// Whether the skeleton has the clip; one that it lacks is logged and left out.
  bool Has(std::string_view clip) const;

  engine::Ref<BallInTriggerChecker> _ballInTriggerChecker;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
};

/// Moves a body sideways at the velocity that it is given, times its own multiplier.
class MovementComponent final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetVelocity(engine::Vec2 velocity);
  engine::Vec2 Velocity() const { return _rigidbody2D->Velocity(); }
  engine::Vec2 Position() const { return _rigidbody2D->Position(); }

 private:
  engine::Ref<engine::Rigidbody> _rigidbody2D;
  float _velocityMultiplier = 1;
};

/// Keeps the child's character between its borders: it stops at one when it moves towards it.
class PlayerBordersCheck final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void FixedUpdate() override;

  engine::Ref<engine::Rigidbody> _rigidbody2D;
  engine::Ref<engine::Object> _leftBorder;
  engine::Ref<engine::Object> _rightBorder;
};

/// The two hold buttons that move the child's character. An action of 0 is a press, any other a release.
class PlayerInputModule final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void OnLeftButtonAction(int action);
  void OnRightButtonAction(int action);

 private:
  void ExecuteEvent(int action);
  void Move(int action, float way);

  engine::Ref<MovementComponent> _playerMovement;
  engine::ActionList<> _onPointerDown;
  engine::ActionList<> _onPointerUp;
};

/// Runs the opponent to a point and stops it there.
class EnemyMovementController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetTargetPoint(engine::Ref<engine::Object> target);
  /// Picks another of the waypoints.
  void ChangeTargetPoint();

 private:
  void FixedUpdate() override;

  engine::Ref<MovementComponent> _movementComponent;
  std::vector<engine::Ref<engine::Object>> _enemyWaypoints;
  engine::Ref<engine::Object> _currentTarget;
  float _distanceDifference = 0.5f;
};

}  // namespace WaterVolleyball
