/*
 * Wraps each thing the player does in a closure and queues it on the one `InputSystem`, whose
 * `Update` runs the closures in the order they came. The arguments are captured by value, since
 * the closure outlives the call.
 */
#include "engine/input/feed.h"

#include "engine/core/global.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

void Queue(std::function<void(InputSystem&)> change) { Global<InputSystem>().Queue(std::move(change)); }

}  // namespace

void Feed::Press(FingerId finger, Vec2 point) {
  Queue([=](InputSystem& input) { input.Press(finger, point); });
}

void Feed::Move(FingerId finger, Vec2 point) {
  Queue([=](InputSystem& input) { input.Move(finger, point); });
}

void Feed::Release(FingerId finger, Vec2 point) {
  // The move goes first, so that whoever holds the finger hears of its last place before the
  // release.
  Move(finger, point);
  Release(finger);
}

void Feed::Release(FingerId finger) {
  Queue([=](InputSystem& input) { input.Release(finger, false); });
}

void Feed::Cancel(FingerId finger) {
  Queue([=](InputSystem& input) { input.Release(finger, true); });
}

void Feed::MouseLeft() { Queue(&InputSystem::EndHover); }

void Feed::KeyDown(Key key) {
  Queue([=](InputSystem& input) { input.SetKey(key, true); });
}

void Feed::KeyUp(Key key) {
  Queue([=](InputSystem& input) { input.SetKey(key, false); });
}

void Feed::Text(std::string text) {
  Queue([text = std::move(text)](InputSystem& input) { input.Type(text); });
}

}  // namespace engine
