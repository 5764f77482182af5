/*
 * Runs the magnet from pick-up to pull. Touching a MagnetActivator activates the rider's Magnet,
 * which enables its trigger for a set time and raises the event that shows the gauge. What enters
 * the trigger is given the magnet's object once and then moves towards it at each fixed step.
 */
#include "games/slide-river/slide-race/magnet.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scheduled_call.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Game::ZoverOzura2::Scripts::MagnetBonus {

using namespace engine;

void Magnet::Describe(Fields& fields) {
  fields.Required("triggerEnterRelay", _triggerEnterRelay);
  fields.Required("collider", _collider2D);
  fields.Optional("duration", _duration);
  fields.Optional("effect", _effect);
}

void Magnet::Validate() const {
  if (_duration <= 0) throw std::runtime_error("'duration' must be above 0");
  if (!_collider2D->IsTrigger()) throw std::runtime_error("the magnet's reach must be a trigger");
}

void Magnet::Awake() {
  _collider2D->SetEnabled(false);
  if (_effect) _effect->SetActive(false);
  _triggerEnterRelay->OnEnter().Add({this, &Magnet::OnEnter});
}

void Magnet::Activate() {
  _collider2D->SetEnabled(true);
  if (_effect) _effect->SetActive(true);
  // Each activation has its own timer: with 5 seconds, pick-ups at 0 and 3 s end the reach at 5 s,
  // and the second timer finds it off at 8 s.
  StartRoutine(SwitchOffAfter(_duration));
  _onActivate.Raise();
}

Routine Magnet::SwitchOffAfter(float seconds) {
  co_await Seconds(seconds);
  _collider2D->SetEnabled(false);
  if (_effect) _effect->SetActive(false);
}

void Magnet::OnEnter(Collider& other) {
  const Ref<IMagnetizable> magnetizable = other.GetObject().Get<IMagnetizable>();
  // The list is never emptied, so coming back into the reach does not activate the same thing
  // again.
  if (!magnetizable || std::ranges::find(_magnetizables, magnetizable) != _magnetizables.end()) return;
  magnetizable->Activate(Ref<Object>(GetObject()));
  _magnetizables.push_back(magnetizable);
}

void FlyableMagnetizableObject::Describe(Fields& fields) {
  fields.Optional("attractionForce", _attractionForce);
  fields.Optional("flightDuration", _flightDuration);
}

void FlyableMagnetizableObject::Activate(Ref<Object> magnet) {
  if (!GetObject().IsActiveInHierarchy()) return;
  _magnet = magnet;
  if (_rb2D) {
    _rb2D->SetGravityScale(0);
    _rb2D->SetFreezeRotation(true);
  }
}

void FlyableMagnetizableObject::FixedUpdate() {
  // Nothing here clears _magnet, so the pull goes on after the reach is switched off.
  if (!_magnet) return;
  // A body is moved by the physics, so that it pushes what is in its way; a diamond without one is moved itself.
  const Vec2 at = _rb2D ? _rb2D->Position() : GetObject().Position();
  // The force acts as a constant speed: 10 with a step of 0.02 s would move the thing 0.2, near or
  // far.
  const Vec2 next = at + Normalized(_magnet->Position() - at) * _attractionForce * Time::kFixedStep;
  if (_rb2D) {
    _rb2D->MovePosition(next);
  } else {
    GetObject().SetPosition(next);
  }
}

void MagnetActivator::OnTriggerEnter(Collider& other) {
  const Ref<Magnet> magnet = other.GetObject().Get<Magnet>();
  if (!magnet) return;
  GetObject().SetActive(false);
  magnet->Activate();
}

void MagnetUIProgress::Initialize(Ref<Magnet> magnet) {
  _duration = magnet->Duration();
  // Heard while the gauge is hidden too, which is how OnActivate can show it again.
  magnet->OnActivate().Add({this, &MagnetUIProgress::OnActivate});
  GetObject().SetActive(false);
}

void MagnetUIProgress::OnActivate() {
  GetObject().SetActive(true);
  // A second magnet fills the gauge again; the first one's time still hides it, as it switches the reach off.
  _emptying.Kill();
  // Filled after the old tween is killed, which would otherwise go on lowering the amount.
  _filler->SetFillAmount(1);
  _emptying = FillTo(_filler, 0, _duration);
  CallAfter(_duration, {this, [this] { GetObject().SetActive(false); }});
}

}  // namespace Game::ZoverOzura2::Scripts::MagnetBonus
