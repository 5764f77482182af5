#pragma once

#include "engine/core/event.h"
#include "engine/input/finger.h"
#include "engine/scene/object.h"

namespace engine {

/// A finger in the world.
struct Touch : Finger {
  /// The object whose collider it came down on; may be empty. For enter and leave, the object in question.
  Ref<Object> object;
  /// Where it is, through the camera that showed that object, or else the main one.
  Vec2 world{0};
};

/// A component that also derives from this hears of the fingers on its object's colliders. A finger touches only the
/// front-most collider, and none if it came down on the interface. It works at any time scale.
///
/// One finger holds an object at a time: when a second comes down on it, the first is released as `cancelled`.
class TouchListener {
 public:
  virtual void OnPress(const Touch& /*touch*/) {}
  /// Each frame from the press to the release, wherever the finger is.
  virtual void OnDrag(const Touch& /*touch*/) {}
  /// Wherever the finger lifts, and also when it is cancelled.
  virtual void OnRelease(const Touch& /*touch*/) {}
  /// Just before the release, if the finger lifts over the object that it pressed.
  virtual void OnClick(const Touch& /*touch*/) {}
  /// The first finger, or the mouse, has come over it.
  virtual void OnPointerEnter(const Touch& /*touch*/) {}
  /// The last has gone.
  virtual void OnPointerLeave(const Touch& /*touch*/) {}

 protected:
  ~TouchListener() = default;
};

/// Anticlockwise from the right, an eighth of a turn each.
enum class SwipeDirection { Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

/// What fingers do anywhere but on the interface.
namespace Gestures {

Event<const Touch&>& OnTouchStart();
/// Also for a finger that is cancelled.
Event<const Touch&>& OnTouchEnd();
/// Before the touch's end, if the finger lifts well away from where it came down.
Event<SwipeDirection>& OnSwipeEnd();

/// The object that a finger at this screen point would touch, leaving the interface aside. May be empty.
Ref<Object> ObjectAt(Vec2 screenPoint);

}  // namespace Gestures
}  // namespace engine
