/*
 * Applies the queued input once a frame and keeps what is held down between frames. `Update`
 * clears the last frame's key strokes and text, runs the queue in order, and then lets the pointer
 * tracker pick what it shows. Each finger is offered to the registered handlers when it comes
 * down, and its taker alone hears the rest.
 */
#include "engine/input/input_system.h"

#include "engine/app.h"

namespace engine {

InputSystem::InputSystem() {
  // Releases that happen while the app is away are never reported, so nothing may stay down.
  const auto setAway = [this](bool away) {
    // Queued behind the input that came before it, so that those presses are let go as well.
    if (away) Queue(&InputSystem::LetGoOfEverything);
  };
  App::OnPause().Add({this, setAway});
  App::OnFocus().Add({this, [setAway](bool focus) { setAway(!focus); }});
}

void InputSystem::Update() {
  for (KeyState& key : _keys) key = {.down = key.down};
  _text.clear();
  // The queue is emptied before it runs, so input that a handler feeds meanwhile waits for the
  // next frame.
  for (const auto& change : std::exchange(_queue, {})) change(*this);
  _pointer.EndFrame();
}

void InputSystem::Press(FingerId id, Vec2 point) {
  Release(id, true);  // in case its last release was lost
  _hover.reset();
  Finger& finger = _fingers.emplace_back(Finger{.id = id, .position = point, .start = point, .previous = point});
  // This sets `onInterface`, which the pointer copies, so it must come first.
  Offer(finger);
  if (_enabled) {
    _pointer.Press(finger);
  } else {
    finger.onInterface = true;  // which keeps it from the world
    _unseen.insert(id);
  }
}

void InputSystem::Offer(Finger& finger) {
  for (const FingerLayer layer : {FingerLayer::Interface, FingerLayer::World}) {
    for (const FingerHandler& handler : App::GetRegistry().All<FingerHandler>()) {
      bool taken = false;
      if (handler.layer == layer && (_enabled || handler.whileInputIsOff)) {
        Guarded("A press", [&] { taken = handler.press(finger); });
      }
      if (!taken) continue;
      finger.onInterface = layer == FingerLayer::Interface;
      // The handler is kept by address, so it must stay where it is while the finger is down.
      _takers[finger.id] = &handler;
      return;
    }
  }
}

void InputSystem::Move(FingerId id, Vec2 point) {
  const auto finger = std::ranges::find(_fingers, id, &Finger::id);
  if (finger == _fingers.end()) {
    if (id != kMouse) return;
    _hover = point;
    _pointer.Hover(point);
    return;
  }
  if (finger->position == point) return;
  finger->previous = std::exchange(finger->position, point);
  if (!_unseen.contains(id)) _pointer.Move(*finger);
  const auto taker = _takers.find(id);
  if (taker != _takers.end() && taker->second->move) Guarded("A drag", [&] { taker->second->move(*finger); });
}

void InputSystem::Release(FingerId id, bool cancelled) {
  const auto found = std::ranges::find(_fingers, id, &Finger::id);
  if (found == _fingers.end()) return;
  Finger finger = *found;
  finger.cancelled = cancelled;
  _fingers.erase(found);
  if (id == kMouse && !cancelled) _hover = finger.position;
  // An unseen finger is struck off here, and its release is kept from the pointer, which never
  // heard of its press.
  if (!_unseen.erase(id)) _pointer.Release(finger);
  const auto taker = _takers.extract(id);
  if (taker && taker.mapped()->release) Guarded("A release", [&] { taker.mapped()->release(finger); });
}

void InputSystem::SetKey(Key key, bool down) {
  KeyState& state = _keys[static_cast<size_t>(key)];
  if (down) ++state.strokes;
  // Only a change sets a flag: down, down, up within one frame makes 2 strokes and sets both
  // `wentDown` and `wentUp`.
  if (std::exchange(state.down, down) != down) (down ? state.wentDown : state.wentUp) = true;
}

void InputSystem::LetGoOfEverything() {
  while (!_fingers.empty()) Release(_fingers.back().id, true);
  for (int key = 0; key < kKeyCount; ++key) SetKey(static_cast<Key>(key), false);
  _hover.reset();
}

}  // namespace engine
