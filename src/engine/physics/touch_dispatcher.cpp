/*
 * Turns fingers into calls on the `TouchListener`s of the objects under them and into the events
 * behind `Gestures`. A press picks an object and stores it as the finger's grip; later drags and
 * the release go to that object, wherever the finger has moved. Hovering is tracked apart from
 * grips, by comparing the objects under the pointers with those of the previous look.
 */
#include "engine/physics/touch_dispatcher.h"

#include "engine/core/global.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// The shortest swipe, as a share of the screen's height.
constexpr float kShortestSwipe = 0.04f;
constexpr int kSwipeDirections = 8;

void Tell(void (TouchListener::*hook)(const Touch&), const Touch& touch) {
  if (!touch.object) return;
  Listeners<TouchListener> listeners;
  listeners.Gather(*touch.object);
  listeners.Tell("A touch listener", hook, touch);
}

SwipeDirection DirectionOf(Vec2 way) {
  // Rounds to the nearest eighth, in the order of `SwipeDirection`: 100 degrees gives 2.2, so 2,
  // `Up`. 350 degrees gives 7.8, so 8, which the remainder brings back to 0, `Right`.
  const long eighths = std::lround(Repeat(AngleOf(way), 360) / 360 * kSwipeDirections);
  return static_cast<SwipeDirection>(eighths % kSwipeDirections);
}

bool Holds(const std::vector<Touch>& touches, const Ref<Object>& object) {
  return std::ranges::any_of(touches, [&](const Touch& touch) { return touch.object == object; });
}

}  // namespace

TouchDispatcher::Hit TouchDispatcher::Pick(Vec2 point) {
  const std::vector<Ref<Camera>> cameras = Camera::All();
  // Goes from the last camera to the first, and colliders that are not tappable let the finger
  // through to those after them.
  for (auto each = cameras.rbegin(); each != cameras.rend(); ++each) {
    const Ref<Camera>& camera = *each;
    for (const Ref<Collider>& collider : Physics::AllAt(camera->ScreenToWorld(point), camera->LayerMask())) {
      if (collider->IsTappable()) return {collider->GetObject(), camera};
    }
    if (camera->Background().a > 0) break;  // it hides what the cameras before it show
  }
  return {};
}

// A touch on nothing still gets a world position from the main camera, or zero if there is none.
Touch TouchDispatcher::TouchOf(const Finger& finger, const Hit& hit) {
  const Ref<Camera> camera = hit.camera ? hit.camera : Camera::Main();
  return {finger, hit.object, camera ? camera->ScreenToWorld(finger.position) : Vec2(0)};
}

void TouchDispatcher::Press(const Finger& finger) {
  UpdateHovered();
  const Hit hit = Pick(finger.position);
  for (auto& [id, grip] : _grips) {
    // `holds` is cleared last, so only a grip on this very object loses it, and its release is
    // told once. The ousted finger keeps its grip entry, as its lift must still raise the swipe
    // and end events.
    if (!hit.object || grip.hit.object != hit.object || !std::exchange(grip.holds, false)) continue;
    Touch ousted = TouchOf(grip.finger, grip.hit);
    ousted.cancelled = true;
    Tell(&TouchListener::OnRelease, ousted);
  }
  _grips[finger.id] = {hit, finger};
  const Touch touch = TouchOf(finger, hit);
  Tell(&TouchListener::OnPress, touch);
  onTouchStart.Raise(touch);
}

void TouchDispatcher::Release(const Finger& finger) {
  // Throws if the finger was never pressed here. The grip is copied and erased first, so listeners
  // already find the finger gone.
  const Grip grip = _grips.at(finger.id);
  _grips.erase(finger.id);
  const Touch touch = TouchOf(finger, grip.hit);
  if (grip.holds && touch.object) {
    // A click may switch its own object off, which must still learn that it is no longer pressed.
    Listeners<TouchListener> listeners;
    listeners.Gather(*touch.object);
    if (!finger.cancelled && Pick(finger.position).object == touch.object) Tell(&TouchListener::OnClick, touch);
    listeners.Tell("A touch listener", &TouchListener::OnRelease, touch);
  }
  const Vec2 way = finger.position - finger.start;
  // On a screen 1000 high a swipe must cover at least 40. It counts whether or not the finger held
  // an object.
  if (!finger.cancelled && glm::length(way) >= kShortestSwipe * Screen::Size().y) onSwipeEnd.Raise(DirectionOf(way));
  onTouchEnd.Raise(touch);
}

void TouchDispatcher::Update() {
  UpdateHovered();
  for (const Finger& finger : Input::Fingers()) {
    const auto grip = _grips.find(finger.id);
    if (grip == _grips.end()) continue;
    // Kept current even for a finger that holds nothing now; `Press` reads it to tell an ousted
    // finger's last position.
    grip->second.finger = finger;
    if (grip->second.holds) Tell(&TouchListener::OnDrag, TouchOf(finger, grip->second.hit));
  }
}

void TouchDispatcher::UpdateHovered() {
  std::vector<Touch> hovered;
  const auto add = [&](const Finger& finger) {
    const Hit hit = Pick(finger.position);
    // Two fingers over one object make one entry, so it gets one enter, and a leave only when both
    // have gone.
    if (hit.object && !Holds(hovered, hit.object)) hovered.push_back(TouchOf(finger, hit));
  };
  for (const Finger& finger : Input::Fingers()) {
    if (!finger.onInterface) add(finger);
  }
  if (const auto mouse = Input::Hover(); mouse && !Input::IsInterfaceAt(*mouse)) add({kMouse, *mouse, *mouse, *mouse});

  // Stored before any listener is told, so a look started from within a hook compares with the new
  // state. The loops run over local copies.
  const std::vector<Touch> before = std::exchange(_hovered, hovered);
  for (const Touch& touch : before) {
    if (!Holds(hovered, touch.object)) Tell(&TouchListener::OnPointerLeave, touch);
  }
  for (const Touch& touch : hovered) {
    if (!Holds(before, touch.object)) Tell(&TouchListener::OnPointerEnter, touch);
  }
}

Event<const Touch&>& Gestures::OnTouchStart() { return Global<TouchDispatcher>().onTouchStart; }
Event<const Touch&>& Gestures::OnTouchEnd() { return Global<TouchDispatcher>().onTouchEnd; }
Event<SwipeDirection>& Gestures::OnSwipeEnd() { return Global<TouchDispatcher>().onSwipeEnd; }

Ref<Object> Gestures::ObjectAt(Vec2 screenPoint) { return TouchDispatcher::Pick(screenPoint).object; }

}  // namespace engine
