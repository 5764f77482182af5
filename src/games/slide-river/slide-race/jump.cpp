/*
 * Lifts a rider's picture along a curve while the body stays where the physics has it, and lets
 * the rider's speed follow the jump. ActivateJump stores the ground position and switches
 * collisions off, FixedUpdate advances the progress from 0 to 1, and Land puts the picture back
 * and switches collisions on. The mediator listens to the start, the progress and the end, and
 * turns them into a speed multiplier.
 */
#include "games/slide-river/slide-race/jump.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "games/slide-river/slide-race/layers.h"
#include "games/slide-river/slide-race/movement.h"

namespace Game::ZoverOzura2::Scripts::JumpSystem {

using namespace engine;

Curve Jump::DefaultCurve() {
  return Curve({{0, 0, 0, 0},
                {0.1f, -0.1f, 0, 0},
                {0.3f, 0.7f, 3.666f, 3.666f},
                {0.4f, 1, 0, 0},
                {0.7f, 0.8f, -1.333f, -1.333f},
                {1, 0, 0, 0}});
}

void Jump::Describe(Fields& fields) {
  fields.Required("jumpObject", _jumpObject);
  fields.Optional("jumpHeight", JumpHeight);
  fields.Optional("jumpDuration", JumpDuration);
  fields.Optional("jumpCurve", _jumpCurve);
}

void Jump::Validate() const {
  if (JumpDuration <= 0) throw std::runtime_error("'jumpDuration' must be above 0, or the rider never lands");
}

// Set between layers, not for one body, so it holds for every rider on the character layer while
// it is on.
void Jump::IgnoreCollisions(bool ignore) {
  const int character = Layers::Character();
  Physics::IgnoreLayers(character, character, ignore);
  Physics::IgnoreLayers(character, Layers::Bonus(), ignore);
  Physics::IgnoreLayers(character, Layers::Obstacle(), ignore);
}

void Jump::ActivateJump() {
  _normalizedJumpProcess.SetValue(0);
  _isJumping = true;
  // Taken as the ground to return to, so a call in mid-air would land the picture at its raised
  // height.
  _initialPosition = Vec3(_jumpObject->LocalPosition(), _jumpObject->LocalDepth());
  IgnoreCollisions(true);
  _onStart.Raise();
}

void Jump::FixedUpdate() {
  if (!_isJumping) return;
  // Clamped at 1. At the default 2 seconds, a step of 0.02 s would add 0.01, so a jump would take
  // about 100 steps.
  _normalizedJumpProcess.SetValue(_normalizedJumpProcess.Value() + Time::kFixedStep / JumpDuration);
  const float progress = _normalizedJumpProcess.Value();
  // By default the curve's -0.1 at 10 % dips the picture 0.33 below the ground, and its 1 at 40 %
  // lifts it 3.3 above.
  _jumpObject->SetLocalPosition(Vec2(_initialPosition) + Vec2(0, _jumpCurve.Evaluate(progress) * JumpHeight));
  if (progress >= 1) Land(true);
}

void Jump::Land(bool announce) {
  // A second call does nothing: being disabled and then destroyed ends the jump once.
  if (!_isJumping) return;
  _isJumping = false;
  if (_jumpObject) _jumpObject->SetLocalPosition(Vec2(_initialPosition));
  IgnoreCollisions(false);
  if (announce) _onComplete.Raise();
}

bool JumpCondition::IsCanJump(const Jump& jump) {
  if (jump.IsJumping()) return false;
  const auto found =
      Physics::Overlap(Convex::Capsule(jump.GetObject().Position(), CapsuleSize), 1u << Layers::Character());
  // The rider's own collider is among the finds, so one is itself and two mean company.
  return found.size() < 2;
}

}  // namespace Game::ZoverOzura2::Scripts::JumpSystem

namespace Game::ZoverOzura2::Scripts {

using namespace engine;

void JumpToMovementMediator::Describe(Fields& fields) {
  fields.Required("modifier", _movementMultiplierModifier);
  fields.Required("jump", _jump);
  fields.Optional("multiplierCurve", _multiplierCurve);
}

void JumpToMovementMediator::Awake() {
  _jump->OnStart().Add({this, &JumpToMovementMediator::OnJumpStart});
  _jump->OnComplete().Add({this, &JumpToMovementMediator::OnJumpComplete});
}

void JumpToMovementMediator::OnDestroy() {
  if (!_jump) return;
  _jump->OnStart().Remove({this, &JumpToMovementMediator::OnJumpStart});
  _jump->OnComplete().Remove({this, &JumpToMovementMediator::OnJumpComplete});
  // Still subscribed if the mediator goes in mid-jump.
  _jump->NormalizedJumpProcess().OnChanged().Remove({this, &JumpToMovementMediator::OnJumpProgress});
}

void JumpToMovementMediator::OnJumpStart() {
  _jump->NormalizedJumpProcess().OnChanged().Add({this, &JumpToMovementMediator::OnJumpProgress});
}

void JumpToMovementMediator::OnJumpProgress(float progress) {
  _movementMultiplierModifier->SetTargetMultiplier(_movementMultiplierModifier->TargetMultiplierFromModify() *
                                                   _multiplierCurve.Evaluate(progress));
}

void JumpToMovementMediator::OnJumpComplete() {
  _jump->NormalizedJumpProcess().OnChanged().Remove({this, &JumpToMovementMediator::OnJumpProgress});
  // A target of 1.2 and a curve ending at 0.5 give 0.6 for the half second after landing.
  _movementMultiplierModifier->Modify(
      _movementMultiplierModifier->TargetMultiplierFromModify() * _multiplierCurve.Evaluate(1), kLandingSeconds);
}

}  // namespace Game::ZoverOzura2::Scripts
