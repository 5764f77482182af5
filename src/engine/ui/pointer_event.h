#pragma once

#include "engine/input/finger.h"
#include "engine/scene/object.h"

// A component hears of fingers on the interface by deriving from these listeners. An event bubbles: it goes to the
// nearest object, from the touched one up, that has an enabled listener of its kind. Every finger has its own events.

namespace engine {

/// Whether the finger has moved too far from where it came down to be tapping.
bool HasStrayed(const Finger& finger);

/// What one finger is doing on the interface. Points are screen pixels.
struct PointerEvent {
  FingerId finger = 0;
  Vec2 position{0};
  /// Where it was at its last event of this kind.
  Vec2 previous{0};
  /// The element that it came down on.
  Ref<Object> touched;

  /// The finger's point in an element's own space.
  Vec2 PositionIn(const Object& element) const;
  /// The finger's latest move in an element's own space.
  Vec2 MoveIn(const Object& element) const;
};

class PointerPressListener {
 public:
  virtual ~PointerPressListener() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// The finger has lifted, wherever; or it was cancelled, or something above began to drag with it.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class PointerClickListener {
 public:
  virtual ~PointerClickListener() = default;
  /// A finger came down on it and has lifted there, without dragging anything.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class PointerDragListener {
 public:
  virtual ~PointerDragListener() = default;
  /// The finger has moved too far for a tap.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// The finger has lifted without dragging. It comes before the click, whoever gets that.
  virtual void OnTapWithin(const PointerEvent& /*event*/) {}
};

/// Unlike the others, it hears of every finger, and the mouse, over its object or any below it.
class PointerHoverListener {
 public:
  virtual ~PointerHoverListener() = default;
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerLeave(const PointerEvent& /*event*/) {}
};

}  // namespace engine
