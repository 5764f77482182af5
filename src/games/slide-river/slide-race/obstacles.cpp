/*
 * Handles what riders meet on the slide. Fountain and WhirlPool catch a rider by clearing its
 * IsMovementAllowed, then use timed routines to let it go. That flag also works as a claim:
 * SlidingRider returns nothing for a rider already held. PhysicsObstacle and CollisionForce answer
 * solid contacts with impulses instead. CharacterFlip does the turning that flip zones and
 * whirlpools ask for through IFlippable.
 */
#include "games/slide-river/slide-race/obstacles.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/slide-river/slide-race/layers.h"
#include "games/slide-river/slide-race/movement.h"

namespace Game::ZoverOzura2::Scripts::FlipSystem {

using namespace engine;

void CharacterFlip::Describe(Fields& fields) {
  fields.Required("flipPart", _flipPart);
  fields.Optional("flipParticle", _flipParticle);
}

// Mirrors the part by negating its x scale, so two flips cancel out: (1, 1) becomes (-1, 1) and
// then (1, 1) again. An odd number leaves it facing the other way.
void CharacterFlip::Flip() {
  if (_flipParticle) _flipParticle->Play();
  const Vec2 scale = _flipPart->LocalScale();
  _flipPart->SetLocalScale({-scale.x, scale.y});
}

void TriggerEnterFlip::OnTriggerEnter(Collider& other) {
  if (const auto flippable = other.GetObject().Get<IFlippable>()) flippable->Flip();
}

}  // namespace Game::ZoverOzura2::Scripts::FlipSystem

namespace Game::ZoverOzura2::Scripts::Obstacles {

using namespace engine;
using Movement::Rigidbody2DVelocityMovement;
using QEL::AudioController;
using QEL::AudioControllerBase;

namespace {

/// The movement of a rider that is sliding, or none.
Ref<Rigidbody2DVelocityMovement> SlidingRider(const Collider& other) {
  // Ignoring held riders matters for gravity: a second hold would save the 0 of the first as the
  // scale to restore.
  const auto movement = other.GetObject().Get<Rigidbody2DVelocityMovement>();
  return movement && movement->IsMovementAllowed ? movement : nullptr;
}

/// Whether a camera draws it. With no picture to judge by, it counts as in sight.
bool InSight(const Ref<SpriteRenderer>& renderer) { return !renderer || renderer->IsVisible(); }

}  // namespace

void Fountain::Describe(Fields& fields) {
  fields.Optional("activeState", _activeState);
  fields.Optional("disabledState", _disabledState);
  fields.Required("duration", _duration);
  fields.Required("animator", _animator);
  fields.Optional("sound", _sound);
  fields.Required("parent", _parent);
  fields.Required("collider", _collider2D);
}

void Fountain::Validate() const {
  if (_duration < 0) throw std::runtime_error("'duration' cannot be negative");
  // Both states are started by name later on, so a wrong name is reported here and not when the
  // first rider arrives.
  if (!_animator->HasState(_activeState) || !_animator->HasState(_disabledState)) {
    throw std::runtime_error("the fountain's animator needs the states '" + _activeState + "' and '" + _disabledState +
                             "'");
  }
}

void Fountain::Awake() { _spriteRenderer = GetObject().GetInChildren<SpriteRenderer>(); }

bool Fountain::IsSpriteVisible() const { return InSight(_spriteRenderer); }

void Fountain::OnTriggerEnter(Collider& other) {
  if (!IsSpriteVisible()) {
    // The renderer exists here, as InSight counts a missing one as visible.
    Log::Info("Fountain: _spriteRenderer = {} && !_spriteRenderer.isVisible = {}", _spriteRenderer->GetObject().Name(),
              !_spriteRenderer->IsVisible());
    return;
  }
  const auto movement = SlidingRider(other);
  if (!movement) return;
  _animator->CrossFade(_activeState, 0);
  if (!_sound.empty()) AudioController::PlaySound(_sound, QEL::AudioController::FX, 1, false);
  // Closes the fountain at once, so it takes one rider at a time. Rearm opens it again.
  _collider2D->SetEnabled(false);
  _held = Ref<Collider>(other);
  // The parent is read now, before Hold moves the rider under the fountain's own parent object, so
  // that it can be put back later.
  StartRoutine(Hold(_held, other.GetObject().Parent()));
  StartRoutine(Rearm());
}

Routine Fountain::Hold(Ref<Collider> rider, Ref<Object> parent) {
  const Ref<Rigidbody2DVelocityMovement> movement = rider->GetObject().Get<Rigidbody2DVelocityMovement>();
  const Ref<Object> body = rider->GetObject();
  movement->DisableGravity();
  movement->IsMovementAllowed = false;
  // The new parent comes before the lift, since kHeldAt is measured in that parent's space.
  body->SetParent(_parent);
  movement->SetVelocity(Vec2(0));
  rider->SetEnabled(false);
  LocalMoveTo(body, kHeldAt, kLiftSeconds);
  // The lift is part of this time: with the defaults, 0.25 of the 2 seconds go into rising.
  co_await Seconds(_duration);
  _held = nullptr;
  _animator->CrossFade(_disabledState, 0);
  if (!_sound.empty()) AudioControllerBase::StopSound(_sound, 1);
  // The rider may have gone during the wait. The fountain's own state, animation and sound are
  // reset before this test, so they don't depend on it.
  if (!movement || !rider) co_return;
  movement->RestoreGravity();
  movement->IsMovementAllowed = true;
  rider->SetEnabled(true);
  body->SetParent(parent);
}

Routine Fountain::Rearm() {
  // Starts together with Hold, so the holding time is added: with a duration of 2 the collider
  // returns after 4 seconds, 2 after the release.
  co_await Seconds(_duration + kRearmSeconds);
  _collider2D->SetEnabled(true);
}

void WhirlPool::Describe(Fields& fields) {
  fields.Optional("duration", _duration);
  fields.Optional("flipsCount", _flipsCount);
  fields.Optional("flipsDelay", _flipsDelay);
  fields.Optional("sound", _sound);
}

void WhirlPool::Awake() { _spriteRenderer = GetObject().GetInChildren<SpriteRenderer>(); }

bool WhirlPool::IsSpriteVisible() const { return InSight(_spriteRenderer); }

// Unlike the fountain it also catches riders out of sight, and merely stays silent then. Its
// collider stays on, so it can hold several riders at once.
void WhirlPool::OnTriggerEnter(Collider& other) {
  const auto movement = SlidingRider(other);
  if (!movement) return;
  if (!_sound.empty() && IsSpriteVisible())
    AudioController::PlaySound(_sound, QEL::AudioController::FX, kSoundVolume, false);
  movement->IsMovementAllowed = false;
  movement->SetVelocity(Vec2(0));
  const Ref<Object> rider = other.GetObject();
  // The pull and Release use the same duration, so the rider is freed as it reaches the middle.
  MoveTo(rider, GetObject().Position(), _duration);
  StartRoutine(Release(rider));
  if (other.GetObject().Get<FlipSystem::IFlippable>()) StartRoutine(Spin(rider));
}

Routine WhirlPool::Release(Ref<Object> rider) {
  co_await Seconds(_duration);
  if (!rider) co_return;
  if (const auto movement = rider->Get<Rigidbody2DVelocityMovement>()) movement->IsMovementAllowed = true;
}

// With the defaults the flips come at 0, 0.5 and 1 second, inside the 2 seconds of the hold. The
// spin has its own clock, so more flips or longer gaps can outlast the hold. The rider is checked
// again after each wait.
Routine WhirlPool::Spin(Ref<Object> rider) {
  for (int flip = 0; flip < _flipsCount; ++flip) {
    if (!rider) co_return;
    if (const auto flippable = rider->Get<FlipSystem::IFlippable>()) flippable->Flip();
    co_await Seconds(_flipsDelay);
  }
}

void WhirlPool::OnTriggerExit(Collider& other) {
  // A rider still held does not count as leaving, so the sound goes on for it.
  if (SlidingRider(other) && !_sound.empty()) AudioControllerBase::StopSound(_sound, 1);
}

void PhysicsObstacle::Describe(Fields& fields) {
  fields.Required("body", _rigidbody2D);
  fields.Optional("forceAmount", _forceAmount);
  fields.Optional("renderers", _renderers);
  fields.Optional("delayForDisable", _delayForDisable);
  fields.Optional("timeToDisable", _timeToDisable);
}

// Every hit by a character pushes, but only the first starts the fade. With the obstacle at (3,
// 0), the rider at (1, 0) and a force of 2, the impulse is (2, 0).
void PhysicsObstacle::OnCollisionEnter(Collider& other) {
  if (other.GetObject().Layer() != Layers::Character()) return;
  _rigidbody2D->AddImpulse(Normalized(_rigidbody2D->Position() - other.GetObject().Position()) * _forceAmount);
  if (_isDisabling) return;
  _isDisabling = true;
  StartRoutine(FadeOut());
}

Routine PhysicsObstacle::FadeOut() {
  co_await Seconds(_delayForDisable);
  // The fades run side by side and are not awaited, hence the second wait. With the defaults the
  // object goes inactive 1.5 seconds after the first hit.
  for (const Ref<SpriteRenderer>& renderer : _renderers) FadeTo(renderer, 0, _timeToDisable);
  co_await Seconds(_timeToDisable);
  GetObject().SetActive(false);
}

}  // namespace Game::ZoverOzura2::Scripts::Obstacles

namespace Game::ZoverOzura2::Scripts {

using namespace engine;

void CollisionForce::Describe(Fields& fields) {
  fields.Required("self", _self);
  fields.Optional("forceAmount", _forceAmount);
}

void CollisionForce::OnCollisionEnter(Collider& other) {
  const auto pushable = other.GetObject().Get<PushableObject>();
  if (!pushable) return;
  const Vec2 away = Normalized(_self->Position() - pushable->Position());
  // The random offset is no longer than the unit vector it is added to, so the bounce never turns
  // back towards the other body. Away (1, 0) with offset (0, 1) gives about (0.71, 0.71). With a
  // force of 2 this body gets (1.41, 1.41) and the other the exact opposite.
  const Vec2 spread = Normalized(away + Random().InsideUnitCircle());
  _self->AddImpulse(spread * _forceAmount);
  pushable->Push(-spread * _forceAmount, ForceMode::Impulse);
}

}  // namespace Game::ZoverOzura2::Scripts
