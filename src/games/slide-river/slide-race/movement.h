#pragma once

#include <memory>
#include <optional>

#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "game/kit/splines/cubic_bezier_spline.h"
#include "games/slide-river/slide-race/input.h"

/// How a rider slides: its velocity is pulled, each physics step, towards the slide's direction at the speed of its
/// multiplier, plus the steering across the slide.
namespace Game::ZoverOzura2::Scripts::Movement {

class Rigidbody2DVelocityMovement final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Initialize(engine::Ref<InputSystem::IInputSystem> inputSystem) { _inputSystem = inputSystem; }
  engine::Vec2 Velocity() const { return _rigidbody2D->Velocity(); }
  void SetVelocity(engine::Vec2 velocity) { _rigidbody2D->SetVelocity(velocity); }
  /// Saves the body's gravity and takes it away; `RestoreGravity` gives it back.
  void DisableGravity();
  void RestoreGravity();

  bool IsMovementAllowed = false;
  float VelocityChangeSpeed = 10;
  engine::Vec2 MovementDirection{1, 0};
  float MovementDirectionMultiplier = 5;
  float InputDirectionMultiplier = 3;

  /// The velocity that one physics step aims at, for a slide direction, a speed and a steering.
  static engine::Vec2 TargetVelocity(engine::Vec2 direction, float multiplier, engine::Vec2 input,
                                     float inputMultiplier);

 private:
  void FixedUpdate() override;

  engine::Ref<engine::Rigidbody> _rigidbody2D;
  engine::Ref<InputSystem::IInputSystem> _inputSystem;
  engine::Vec2 _velocity{0};
  float _gravityScale = 1;
};

/// The rider's speed: normally `DefaultMultuplier`, and for a while another after a speed zone or during a jump.
class MovementMultiplierModifier final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Sets the multiplier, and puts the default back after `duration` seconds. The latest call wins.
  void Modify(float targetValue, float duration);
  float TargetMultiplier() const { return _targetMultiplier; }
  void SetTargetMultiplier(float value) { _targetMultiplier = value; }
  /// What a jump scales: the value of the last change, or else the multiplier as it is now.
  float TargetMultiplierFromModify();
  float DefaultMultuplier() const { return _defaultMultuplier; }

 private:
  void FixedUpdate() override;
  engine::Routine RestoreAfter(float seconds);

  float _defaultMultuplier = 5;
  float _targetMultiplier = 5;
  std::optional<float> _targetMultiplierFromModify;
  engine::Ref<Rigidbody2DVelocityMovement> _rigidbody2DVelocityMovement;
  engine::RoutineHandle _modifierCoroutine;
};

/// Where the slide goes at this moment.
class IMovementDirectionCalculation {
 public:
  virtual ~IMovementDirectionCalculation() = default;
  virtual engine::Vec2 CalculateDirection() = 0;
};

class ConstantMovementDirectionCalculation final : public IMovementDirectionCalculation {
 public:
  explicit ConstantMovementDirectionCalculation(engine::Vec2 direction) : _direction(direction) {}
  engine::Vec2 CalculateDirection() override { return _direction; }

 private:
  engine::Vec2 _direction;
};

/// Writes its source's direction into the rider's movement each physics step.
class MovementDirectionSetter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetMovementDirectionCalculation(std::shared_ptr<IMovementDirectionCalculation> calculation) {
    _movementDirectionCalculation = std::move(calculation);
  }

 private:
  void FixedUpdate() override;

  engine::Ref<Rigidbody2DVelocityMovement> _rigidbody2DVelocityMovement;
  std::shared_ptr<IMovementDirectionCalculation> _movementDirectionCalculation;
};

/// A zone that gives every rider who enters one fixed direction.
class ConstantSetMovementDirectionCalculation final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("direction", _direction); }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Vec2 _direction{1, 0};
  std::shared_ptr<ConstantMovementDirectionCalculation> _movementDirectionCalculation;
};

/// A zone that puts the speed of whoever enters at a share of its default for a while: above 1 it speeds them up.
class SpeedModifierTrigger final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;
  float TargetSpeedModifier() const { return _targetSpeedModifier; }

 private:
  void Validate() const override;
  void OnTriggerEnter(engine::Collider& other) override;

  float _targetSpeedModifier = 1.5f;
  float _duration = 2;
};

/// The point at a progress from 0 to 1 along a line of points, of which each stretch has an equal share. A whole share
/// is that point itself, so that whoever stands on it is never sent back to the one before.
engine::Vec2 PointAlong(const std::vector<engine::Vec2>& points, float progress);

/// Leads its rider along a line, a step of it at a time, and never back: when the rider is nearer to the next point
/// than to its place, it moves on.
class LineDirectionCalculation : public IMovementDirectionCalculation {
 public:
  engine::Vec2 CalculateDirection() override;
  float Progress() const { return _t; }

 protected:
  /// `skipsEqualPoints` also moves on when the place and the next point lie on one another.
  LineDirectionCalculation(engine::Ref<engine::Object> character, std::vector<engine::Vec2> worldPoints, float step,
                           bool skipsEqualPoints);

 private:
  engine::Vec2 PointAt(float progress) const { return PointAlong(_points, progress); }

  engine::Ref<engine::Object> _character;
  std::vector<engine::Vec2> _points;
  float _step;
  bool _skipsEqualPoints;
  float _t = 0;
};

/// A path along a curve, sampled at 100 points. The race lays its paths as lines of points instead.
class Path final : public engine::Component {
 public:
  static constexpr int kSamples = 100;

  void Describe(engine::Fields& fields) override { fields.Required("spline", _spline); }
  std::vector<engine::Vec2> WorldPoints() const;

 private:
  engine::Ref<::Game::CubicBezierSpline> _spline;
};

class PathDirectionCalculation final : public LineDirectionCalculation {
 public:
  PathDirectionCalculation(engine::Ref<engine::Object> character, const Path& path, float step)
      : LineDirectionCalculation(character, path.WorldPoints(), step, false) {}
};

}  // namespace Game::ZoverOzura2::Scripts::Movement

/// A slide that bends: its direction follows a line of points laid along it.
namespace Game::ZoverOzura2::Scripts::Movement::BasedOnCollider {

/// The line is the points of an edge collider, in its object's space, moved by the object's place.
class Path final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("edgeCollider", _edgeCollider); }

  int PointCount() const { return static_cast<int>(_edgeCollider->Points().size()); }
  /// The point at a progress from 0 to 1, of which each stretch has an equal share.
  engine::Vec2 GetPoint(float progress) const;
  engine::Vec2 GetPointInWorldCoordinates(float progress) const;
  std::vector<engine::Vec2> WorldPoints() const;

 private:
  void Validate() const override;

  engine::Ref<engine::EdgeCollider> _edgeCollider;
};

/// Leads its rider along a path, past points that lie on one another.
class PathDirectionCalculation final : public LineDirectionCalculation {
 public:
  PathDirectionCalculation(engine::Ref<engine::Object> character, const Path& path, float step)
      : LineDirectionCalculation(character, path.WorldPoints(), step, true) {}
};

/// A zone that sets whoever enters on a path.
class PathSetMovementDirectionCalculation final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;
  const engine::Ref<BasedOnCollider::Path>& PathToFollow() const { return _path; }

 private:
  void Validate() const override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<Path> _path;
  float _step = 0.01f;
};

}  // namespace Game::ZoverOzura2::Scripts::Movement::BasedOnCollider
