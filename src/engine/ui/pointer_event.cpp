#include "engine/ui/pointer_event.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// How far a finger may slip, as a share of the screen's height, and still be tapping. Small fingers slip a lot.
constexpr float kTapSlip = 0.03f;

Affine ScreenTo(const Object& element) {
  const Ref<Canvas> canvas = element.GetInParent<Canvas>();
  return ((canvas ? canvas->WorldToScreen() : Affine()) * element.ToWorld()).Inverse();
}

}  // namespace

bool HasStrayed(const Finger& finger) {
  return glm::distance(finger.start, finger.position) > kTapSlip * Screen::Size().y;
}

Vec2 PointerEvent::PositionIn(const Object& element) const { return ScreenTo(element) * position; }

Vec2 PointerEvent::MoveIn(const Object& element) const { return ScreenTo(element).Direction(position - previous); }

}  // namespace engine
