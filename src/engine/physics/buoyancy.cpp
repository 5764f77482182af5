/*
 * Lifts and slows dynamic bodies whose colliders overlap this object's trigger. Each report deals
 * with one collider: the area of its pieces below the water level sets the lift, and the share of
 * the whole that this makes sets the drag.
 */
#include "engine/physics/buoyancy.h"

#include <stdexcept>

#include "engine/physics/physics.h"

namespace engine {

void Buoyancy::Describe(Fields& fields) {
  fields.Optional("surface", _surface);
  fields.Optional("density", _density);
  fields.Optional("drag", _drag);
  fields.Optional("angularDrag", _angularDrag);
}

void Buoyancy::Validate() const {
  const Ref<Collider> water = Get<Collider>();
  if (!water || !water->IsTrigger()) throw std::invalid_argument("the water needs a trigger collider on its object");
  if (_drag < 0 || _angularDrag < 0) throw std::invalid_argument("drag cannot be negative");
}

void Buoyancy::OnTriggerStay(Collider& other) {
  const Ref<Rigidbody> body = other.Body();
  if (other.IsTrigger() || !body || body->Type() != BodyType::Dynamic) return;

  // Only the height of the mapped point is used, so the surface stays level in the world even when
  // the object is turned.
  const float level = (GetObject().ToWorld() * Vec2(0, _surface)).y;
  float whole = 0;
  float sunk = 0;
  for (const Convex& piece : other.Pieces()) {
    const std::vector<Vec2> outline = piece.Outline();
    whole += AreaMeasure::Of(outline).area;
    sunk += AreaMeasure::Of(PartBelow(outline, level)).area;
  }
  // An edge collider encloses no area and leaves here, before the division by `whole`.
  if (sunk <= 0 || whole <= 0) return;

  // With a density of 2 and half a square unit under water, the lift equals the weight of a mass
  // of 1.
  body->AddForce(-Physics::Gravity() * body->GravityScale() * _density * sunk);
  const float soaking = sunk / whole * Time::kFixedStep;
  // Dividing slows the body but cannot reverse it, however strong the drag, since Validate rejects
  // negative values.
  body->SetVelocity(body->Velocity() / (1 + _drag * soaking));
  body->SetAngularVelocity(body->AngularVelocity() / (1 + _angularDrag * soaking));
}

}  // namespace engine
