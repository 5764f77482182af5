/*
 * Keeps the set of fingers that hold a control down, and shows it by tint, picture and a dent that
 * a spring drives. OnPointerDown dents at once and starts the Spring routine, which runs until the
 * control is released and still. Releases of the last finger, disabling and interactable changes
 * all go through LetGo, so OnPressedChanged(false) comes once for each hold.
 */
#include "engine/ui/pressable.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// Gives the usual round button a hit area of two centimetres on a tablet.
constexpr float kHitPadding = 8;

/// The dent that the very frame of the press shows, so that even the quickest tap is seen.
constexpr float kFirstDent = 0.7f;
/// It loses less width than height, like something soft.
constexpr Vec2 kSquashShape{0.55f, 1};

constexpr float kStiffness = 620;
// Well below the 2 * sqrt(620), about 50, at which the spring would stop swinging, so it bounces.
constexpr float kDamping = 15;
// A longer frame counts as this much. A step of 0.1 seconds would throw a released dent of 1 by
// 620 * 0.1 * 0.1 = 6.2.
constexpr float kLongestStep = 1.f / 30;
constexpr float kStill = 0.01f;

}  // namespace

Pressable::Pressable() : Control(kHitPadding) {}

void Pressable::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("target", _target);
  fields.Optional("pressedPicture", _pressedPicture);
  fields.Optional("disabledPicture", _disabledPicture);
  fields.Optional("pressedTint", _pressedTint);
  fields.Optional("disabledTint", _disabledTint);
  fields.Optional("squash", _squash);
}

Ref<Graphic> Pressable::TargetGraphic() const { return _target ? _target : Get<Graphic>(); }

void Pressable::SetTargetGraphic(Ref<Graphic> graphic) {
  _target = graphic;
  ShowState();
}

void Pressable::OnEnable() { ShowState(); }

void Pressable::OnDisable() {
  // Needed here because the router does not tell a disabled listener that its finger has lifted.
  LetGo();
  _spring.Stop();
  ShowDent(0);
}

void Pressable::OnInteractableChanged() {
  LetGo();
  // LetGo returns early when no finger is down, so the new state is shown here as well.
  ShowState();
}

void Pressable::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  _fingers.insert(event.finger);
  // A further finger knocks it beyond the held dent of 1, so that its press is seen too.
  ShowDent(_fingers.size() == 1 ? kFirstDent : 1 + kFirstDent);
  if (!_spring.IsRunning()) _spring = StartRoutine(Spring());
  ShowState();
  if (_fingers.size() == 1) OnPressedChanged(true);
}

void Pressable::OnPointerUp(const PointerEvent& event) {
  // A finger that came down while the control was not interactable is not in the set, and must not
  // release it for another.
  if (_fingers.size() == 1 && _fingers.contains(event.finger)) LetGo();
  _fingers.erase(event.finger);
}

void Pressable::LetGo() {
  if (std::exchange(_fingers, {}).empty()) return;
  ShowState();
  OnPressedChanged(false);
}

void Pressable::ShowState() {
  const Ref<Graphic> graphic = TargetGraphic();
  if (!graphic) return;
  const bool disabled = !OwnInteractable();
  graphic->SetStateTint(disabled ? _disabledTint : IsPressed() ? _pressedTint : kWhite);
  if (const Ref<Image> image = graphic.As<Image>()) {
    image->SetStatePicture(disabled ? _disabledPicture : IsPressed() ? _pressedPicture : nullptr);
  }
}

void Pressable::ShowDent(float dent) {
  _dent = dent;
  // With a squash of 0.14, a dent of 1 gives a scale of about 0.92 by 0.86.
  if (const Ref<RectTransform> rect = Get<RectTransform>()) rect->SetSquash(1.f - kSquashShape * (_squash * dent));
}

Routine Pressable::Spring() {
  float speed = 0;
  do {
    // Waits first, so that the frame of the press keeps its first dent.
    co_await NextFrame();
    const float step = std::min(Time::Delta(Clock::Real), kLongestStep);
    speed += (kStiffness * ((IsPressed() ? 1.f : 0.f) - _dent) - kDamping * speed) * step;
    ShowDent(_dent + speed * step);
  } while (IsPressed() || std::abs(_dent) > kStill || std::abs(speed) > kStill * kDamping);
  ShowDent(0);
}

}  // namespace engine
