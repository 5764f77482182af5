/*
 * Holds a body's settings and motion, and turns them into what a physics step needs. Setters check
 * values and store them; forces and a requested destination wait for the next step. That step
 * reads StepVelocity, then calls one of the two Finish methods, which record the new pose and
 * clear what was used up.
 */
#include "engine/physics/rigidbody.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-4f;

template <class T>
T Checked(T value) {
  // Throwing before the value is stored leaves the body as it was.
  if (!IsSound(value)) throw std::invalid_argument("a body was given a value that is not a usable number");
  return value;
}

}  // namespace

void Rigidbody::Describe(Fields& fields) {
  fields.Optional("type", _type);
  fields.Optional("mass", _mass);
  fields.Optional("autoMass", _autoMass);
  fields.Optional("gravityScale", _gravityScale);
  fields.Optional("drag", _drag);
  fields.Optional("angularDrag", _angularDrag);
  fields.Optional("freezeX", _freezeX);
  fields.Optional("freezeY", _freezeY);
  fields.Optional("freezeRotation", _freezeRotation);
  fields.Optional("fast", _fast);
  fields.Optional("velocity", _velocity);
  fields.Optional("angularVelocity", _angularVelocity);
}

void Rigidbody::Validate() const {
  for (const float value : {_mass, _gravityScale, _drag, _angularDrag, _velocity.x, _velocity.y, _angularVelocity}) {
    Checked(value);
  }
  if (_mass < kLeastMass) throw std::invalid_argument("the mass must be above zero");
  if (_drag < 0 || _angularDrag < 0) throw std::invalid_argument("drag cannot be negative");
  if (GetObject().GetAll<Rigidbody>().size() > 1) throw std::invalid_argument("an object has one body at most");
}

// Registered even while switched off, since PhysicsWorld filters by state itself and needs idle
// bodies to tell whose colliders sit out.
void Rigidbody::Awake() { Global<PhysicsWorld>().Add(*this); }

void Rigidbody::OnEnable() { _pose.Reset(GetObject()); }

Vec2 Rigidbody::Position() const {
  // While the body runs, its object may stand at an in-between place for drawing, so the pose is
  // asked instead.
  return IsActiveAndEnabled() ? _pose.Actual(GetObject()).position : GetObject().Position();
}

void Rigidbody::SetPosition(Vec2 position) {
  GetObject().SetPosition(Checked(position));
  // Resetting the pose makes this a jump, and a pending MovePosition is dropped so that it cannot
  // pull the body back.
  _pose.Reset(GetObject());
  _destination.reset();
}

void Rigidbody::MovePosition(Vec2 position) { _destination = Checked(position); }

void Rigidbody::SetVelocity(Vec2 velocity) { _velocity = Checked(velocity); }

void Rigidbody::SetAngularVelocity(float degrees) { _angularVelocity = Checked(degrees); }

void Rigidbody::AddImpulse(Vec2 impulse) {
  // The change is immediate: an impulse of 6 on a mass of 2 adds 3 to the velocity.
  if (_type == BodyType::Dynamic) SetVelocity(_velocity + impulse / Mass());
}

void Rigidbody::AddForce(Vec2 force) {
  // Forces add up until a step finishes and clears them. A body that is off gets no step, so they
  // would pile up.
  if (_type == BodyType::Dynamic && IsActiveAndEnabled()) _force = Checked(_force + force);
}

float Rigidbody::Mass() const {
  if (!_autoMass) return _mass;
  AreaMeasure weighed;
  for (const Ref<Collider>& collider : GetObject().GetAllInChildren<Collider>()) {
    // Triggers weigh nothing, and colliders under a child's own body count towards that one.
    if (!collider->IsEnabled() || collider->IsTrigger() || collider->Body() != this) continue;
    for (const Convex& piece : collider->Pieces()) weighed.Add(AreaMeasure::Of(piece.Outline()), collider->Density());
  }
  // Mass is area times density: a 1 by 2 box of density 3 weighs 6. With no usable sum, the set
  // mass stands in.
  return weighed.area >= kLeastMass && IsSound(weighed.area) ? weighed.area : _mass;
}

void Rigidbody::SetGravityScale(float scale) { _gravityScale = Checked(scale); }

void Rigidbody::SetDrag(float drag) { _drag = std::max(0.f, Checked(drag)); }

Vec2 Rigidbody::StepVelocity() const {
  if (_type == BodyType::Static) return Vec2(0);
  // A destination becomes the velocity that arrives in exactly one step: 0.1 units in a step of
  // 0.02 seconds makes 5 units a second.
  return (_destination ? (*_destination - _pose.Stepped().position) / Time::kFixedStep : _velocity) * FreeAxes();
}

void Rigidbody::FinishDynamicStep(Pose pose, Vec2 velocity, float angularVelocity) {
  if (_freezeX) pose.position.x = _pose.Stepped().position.x;
  if (_freezeY) pose.position.y = _pose.Stepped().position.y;
  _pose.EndStep(pose);
  // With a destination, the solver's velocity stems from that move, so the body's own is kept for
  // afterwards.
  if (!_destination) _velocity = velocity * FreeAxes();
  _angularVelocity = angularVelocity;
  _force = Vec2(0);
  _destination.reset();
}

void Rigidbody::FinishKinematicStep() {
  const Pose& pose = _pose.Stepped();
  // Comes before the reset below, because StepVelocity still needs the destination.
  _pose.EndStep(
      {pose.position + StepVelocity() * Time::kFixedStep, pose.rotation + StepAngularVelocity() * Time::kFixedStep});
  _force = Vec2(0);
  _destination.reset();
}

}  // namespace engine
