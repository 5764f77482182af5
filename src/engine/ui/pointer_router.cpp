/*
 * Follows each finger from press to release and turns it into events for interface objects. Press
 * finds the element under the finger and fixes who will hear of presses, clicks and drags; Move
 * may turn the touch into a drag, which rules out a click; Release ends it. Hover events run
 * beside this through PassOver, which compares the objects under the finger with those noted in
 * _entered. Move and Release need a finger that Press has accepted, as at() throws for an unknown
 * one.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

template <class Listener>
bool IsListening(const Ref<Listener>& listener) {
  // The listener classes do not derive from Component, so the enabled state is reached by a cast.
  return listener && listener.template As<Component>()->IsActiveAndEnabled();
}

/// The object to which an event bubbles from `element`.
template <class Listener>
Ref<Object> Receiver(Ref<Object> element) {
  // Ends with null when nothing up to the root listens, which Tell accepts.
  while (element && std::ranges::none_of(element->GetAll<Listener>(), IsListening<Listener>)) {
    element = element->Parent();
  }
  return element;
}

template <class Listener>
void Tell(const Ref<Object>& receiver, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!receiver) return;
  for (const Ref<Listener>& listener : receiver->GetAll<Listener>()) {
    // Asked again at each delivery, so a listener that was disabled since the press, or by the
    // hook before it, is passed over.
    if (IsListening(listener)) Guarded("A touch on '" + receiver->Path() + "'", [&] { (*listener.*hook)(event); });
  }
}

}  // namespace

bool PointerRouter::Covers(Vec2 point) const { return static_cast<bool>(ElementAt(point)); }

bool PointerRouter::Press(const Finger& finger) {
  const Ref<Object> element = ElementAt(finger.position);
  if (!element) return false;
  const Touch& touch = _touches[finger.id] = {.event = {finger.id, finger.position, finger.position, element},
                                              .pressed = Receiver<PointerPressListener>(element),
                                              .clicked = Receiver<PointerClickListener>(element),
                                              .dragged = Receiver<PointerDragListener>(element)};
  PassOver(touch.event, element);
  Tell(touch.pressed, &PointerPressListener::OnPointerDown, touch.event);
  return true;
}

void PointerRouter::Move(const Finger& finger) {
  Touch& touch = _touches.at(finger.id);
  touch.event.position = finger.position;
  PassOver(touch.event, ElementAt(finger.position));
  // What is both pressed and dragged, such as a slider, has no tap to protect and follows at once.
  if (touch.dragged && !touch.dragging && (touch.dragged == touch.pressed || HasStrayed(finger))) BeginDrag(touch);
  if (!touch.dragging) return;
  Tell(touch.dragged, &PointerDragListener::OnDrag, touch.event);
  // Moves on only after OnDrag, so the first drag event covers the whole way from the press. A
  // finger that came down at x 100 and strays at 140 reports 40, and the slip is not lost.
  touch.event.previous = finger.position;
}

void PointerRouter::BeginDrag(Touch& touch) {
  touch.dragging = true;
  touch.clicked = nullptr;
  if (touch.pressed != touch.dragged) {
    // Emptied before the call, so that Release does not send a second OnPointerUp. Where one
    // object has both roles, it stays pressed until the finger lifts.
    Tell(std::exchange(touch.pressed, nullptr), &PointerPressListener::OnPointerUp, touch.event);
  }
  Tell(touch.dragged, &PointerDragListener::OnBeginDrag, touch.event);
}

void PointerRouter::Release(const Finger& finger) {
  // A copy, since the entry is erased before any listener runs.
  Touch touch = _touches.at(finger.id);
  _touches.erase(finger.id);
  touch.event.position = finger.position;

  // A tap that slips a little off the edge, or from under which the element moves away, still counts.
  const Ref<Object> under = ElementAt(finger.position);
  const bool slipped = !HasStrayed(finger) && CanBeTouched(touch.event.touched);
  // A finger that has strayed still taps if it lifts over the same click receiver, which can
  // happen where nothing took up the drag.
  const bool tapped = !finger.cancelled && (slipped || Receiver<PointerClickListener>(under) == touch.clicked);

  Tell(touch.pressed, &PointerPressListener::OnPointerUp, touch.event);
  if (touch.dragging) {
    Tell(touch.dragged, &PointerDragListener::OnEndDrag, touch.event);
  } else if (tapped) {
    Tell(touch.dragged, &PointerDragListener::OnTapWithin, touch.event);
    Tell(touch.clicked, &PointerClickListener::OnPointerClick, touch.event);
  }
  PassOver(touch.event, nullptr);
  // Forgets the old point, or Hover would take a mouse that has not moved since for old news and
  // enter nothing.
  if (finger.id == kMouse) _hover.reset();
}

void PointerRouter::Hover(std::optional<Vec2> point) {
  if (_touches.contains(kMouse) || point == _hover) return;
  // _hover has a value if point has none, because two empty ones are equal and have returned
  // above.
  const Vec2 position = point ? *point : *_hover;
  _hover = point;
  PassOver({kMouse, position, position, nullptr}, point ? ElementAt(position) : nullptr);
}

void PointerRouter::PassOver(const PointerEvent& event, Ref<Object> element) {
  Objects now;
  for (; element; element = element->Parent()) now.push_back(element);
  // Objects in both lists hear nothing, so going from one child to its sibling does not make their
  // parent leave and enter again.
  const Objects before = std::exchange(_entered[event.finger], now);
  if (now.empty()) _entered.erase(event.finger);

  for (const Ref<Object>& left : before) {
    if (std::ranges::count(now, left) == 0) Tell(left, &PointerHoverListener::OnPointerLeave, event);
  }
  for (const Ref<Object>& entered : now) {
    if (std::ranges::count(before, entered) == 0) Tell(entered, &PointerHoverListener::OnPointerEnter, event);
  }
}

}  // namespace engine
