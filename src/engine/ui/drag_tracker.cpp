#include "engine/ui/drag_tracker.h"

#include <utility>

namespace engine {
namespace {

/// About how many seconds of the finger's past count towards its speed.
constexpr float kMemory = 0.05f;

}  // namespace

void DragTracker::Begin(const PointerEvent& event) {
  *this = {};
  _finger = event.finger;
}

Vec2 DragTracker::Move(const PointerEvent& event, const Object& element) {
  if (_finger != event.finger) return Vec2(0);
  const Vec2 move = event.MoveIn(element);
  _unmeasured += move;
  return move;
}

bool DragTracker::End(const PointerEvent& event) {
  if (_finger != event.finger) return false;
  _finger.reset();
  return true;
}

void DragTracker::Measure(float seconds) {
  if (seconds > 0) _velocity = Lerp(_velocity, std::exchange(_unmeasured, Vec2(0)) / seconds, seconds / kMemory);
}

}  // namespace engine
