/*
 * Switches a ball between held and flying, and tells the controller when one leaves the field. A
 * shot needs ActivateRb before Push, because a kinematic body does not respond to impulses.
 */
#include "games/beach-pool/sand-castle/ball.h"

#include <stdexcept>

#include "games/beach-pool/sand-castle/sand_castle_controller.h"

namespace SandCastle {

using namespace engine;

void Ball::Describe(Fields& fields) { fields.Optional("grip", _grip); }

void Ball::Validate() const {
  if (!GetObject().Get<Rigidbody>() || !GetObject().Get<Collider>()) {
    throw std::runtime_error("a ball needs a body and a collider of its own");
  }
  if (GetObject().Tag() != kTag) throw std::runtime_error("a ball needs the tag 'Ball'");
}

void Ball::Awake() {
  isThrowed = false;
  _rb = Get<Rigidbody>();
  col = Get<Collider>();
}

void Ball::Push(Vec2 force) {
  isThrowed = true;
  SetGrippable(false);
  _rb->AddImpulse(force);
}

void Ball::ActivateRb() { _rb->SetType(BodyType::Dynamic); }

void Ball::DesactivateRb() {
  // A kinematic body still moves by its velocity, so both speeds are zeroed.
  _rb->SetVelocity(Vec2(0));
  _rb->SetAngularVelocity(0);
  _rb->SetType(BodyType::Kinematic);
}

void Ball::SetGrippable(bool grippable) {
  // The grip is optional; without one this does nothing.
  if (_grip) _grip->SetEnabled(grippable);
}

void Borders::OnTriggerEnter(Collider& other) {
  if (!Ball::IsBall(other)) return;
  if (const auto controller = SandCastleController::Instance()) controller->BallLeftField(other.GetObject());
}

}  // namespace SandCastle
