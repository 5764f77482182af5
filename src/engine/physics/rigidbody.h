#pragma once

#include <optional>

#include "engine/physics/body_pose.h"
#include "engine/scene/component.h"

namespace engine {

enum class BodyType {
  /// Moved by gravity, forces and collisions.
  Dynamic,
  /// Moved only by its velocity or by the game; it pushes dynamic bodies aside.
  Kinematic,
  Static,
};

/// Makes one body of the colliders on its object and below it, and moves the object. The game may still move the object
/// itself at any time. Switching the body off takes it and its colliders out of the simulation, where it stands.
/// Values that are not numbers are refused by an exception.
class Rigidbody final : public Component {
 public:
  void Describe(Fields& fields) override;

  BodyType Type() const { return _type; }
  void SetType(BodyType type) { _type = type; }

  /// Where the last physics step left it. Its object is shown up to a step behind, for smoothness.
  Vec2 Position() const;
  /// Puts it there at once.
  void SetPosition(Vec2 position);
  /// Takes it there during the next step, pushing what is in the way. Its velocity stays as it was.
  void MovePosition(Vec2 position);

  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity);
  /// Degrees a second, anticlockwise.
  float AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(float degrees);

  /// Changes a dynamic body's velocity at once, by the impulse over its mass.
  void AddImpulse(Vec2 impulse);
  /// Pushes a dynamic body for the length of the next step.
  void AddForce(Vec2 force);

  float Mass() const;
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  /// How fast it slows down: by about this share of its speed a second.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  void SetFreezeRotation(bool freeze) { _freezeRotation = freeze; }

 private:
  friend class PhysicsWorld;
  friend class Simulation;

  void Validate() const override;
  void Awake() override;
  void OnEnable() override;

  /// The velocity to take the next step with.
  Vec2 StepVelocity() const;
  float StepAngularVelocity() const { return _freezeRotation || _type == BodyType::Static ? 0 : _angularVelocity; }
  /// Takes the solver's result.
  void FinishDynamicStep(Pose pose, Vec2 velocity, float angularVelocity);
  void FinishKinematicStep();
  Vec2 FreeAxes() const { return {_freezeX ? 0 : 1, _freezeY ? 0 : 1}; }

  BodyType _type = BodyType::Dynamic;
  float _mass = 1;
  bool _autoMass = false;
  float _gravityScale = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _freezeX = false;
  bool _freezeY = false;
  bool _freezeRotation = false;
  bool _fast = false;
  Vec2 _velocity{0};
  float _angularVelocity = 0;

  BodyPose _pose;
  Vec2 _force{0};
  std::optional<Vec2> _destination;
};

}  // namespace engine
