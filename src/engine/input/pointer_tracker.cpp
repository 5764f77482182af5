#include "engine/input/pointer_tracker.h"

#include "engine/device/screen.h"

namespace engine {
namespace {

/// A finger that stays within this share of the screen's height is only trembling.
constexpr float kTremble = 0.02f;
/// A finger counts as dragging for this long after it has last moved.
constexpr float kDragSeconds = 0.75f;
/// Drumming hands must not leave the game answering taps long after they have stopped.
constexpr size_t kMostWaiting = 8;

}  // namespace

void PointerTracker::Press(const Finger& finger) {
  if (_waiting.size() >= kMostWaiting || (_finger && !_dragEnd.HasPassed())) return;
  if (_finger) Lift();
  _finger = finger.id;
  _latest = {finger.position, true, finger.onInterface};
  _restingPoint = finger.position;
  _dragEnd = {};
  _waiting.push_back(_latest);
}

void PointerTracker::Move(const Finger& finger) {
  if (_finger != finger.id) return;
  _latest.position = finger.position;
  if (glm::distance(finger.position, _restingPoint) < kTremble * Screen::Size().y) return;
  _restingPoint = finger.position;
  _dragEnd = Deadline(kDragSeconds, Clock::Real);
}

void PointerTracker::Release(const Finger& finger) {
  if (_finger == finger.id) Lift();
}

void PointerTracker::Hover(Vec2 point) {
  if (!_finger) _latest.position = point;
}

void PointerTracker::EndFrame() {
  _changed = !_waiting.empty();
  _shown = _changed ? _waiting.front() : _latest;
  if (_changed) _waiting.pop_front();
}

void PointerTracker::Lift() {
  _finger.reset();
  _latest.down = false;
  _waiting.push_back(_latest);
}

}  // namespace engine
