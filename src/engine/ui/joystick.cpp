#include "engine/ui/joystick.h"

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// Full pushes a second at which a knob that was let go returns.
constexpr float kReturnSpeed = 10;

}  // namespace

void Joystick::Describe(Fields& fields) {
  fields.Required("knob", _knob);
  fields.Optional("deadZone", _deadZone);
  fields.Optional("reach", _reach);
  Control::Describe(fields);
}

Vec2 Joystick::Direction() const {
  return IsHeld() && glm::length(_push) > _deadZone && IsInteractable() ? _push : Vec2(0);
}

void Joystick::OnDisable() {
  _finger.reset();
  ShowKnob(Vec2(0));
}

void Joystick::Update() {
  if (!IsHeld() && _push != Vec2(0)) ShowKnob(MoveTowards(_push, Vec2(0), kReturnSpeed * Time::Delta(Clock::Real)));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  _finger.reset();
  OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (_finger == event.finger) _finger.reset();
}

void Joystick::OnDrag(const PointerEvent& event) {
  // A finger that was taken over from has the stick again when it moves after the other has gone.
  if (!IsInteractable() || _finger.value_or(event.finger) != event.finger || Reach() <= 0) return;
  _finger = event.finger;
  const Vec2 push = (event.PositionIn(GetObject()) - GetRect().LocalRect().Centre()) / Reach();
  ShowKnob(push / std::max(glm::length(push), 1.f));
}

float Joystick::Reach() const {
  const Vec2 size = GetRect().Size();
  return std::min(size.x, size.y) / 2 * _reach;
}

void Joystick::ShowKnob(Vec2 push) {
  if (std::exchange(_push, push) == push || !_knob) return;
  _knob->SetLocalPosition(GetRect().LocalRect().Centre() + push * Reach());
}

}  // namespace engine
