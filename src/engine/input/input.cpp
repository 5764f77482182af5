/*
 * Answers the game's questions about pointer, fingers and keys from the state that `InputSystem`
 * settled in its latest `Update`. The `Pointer` answers come from its tracker, which shows at most
 * one press or release a frame, so they can lag behind `Input::Fingers`.
 */
#include "engine/input/input.h"

#include "engine/app.h"
#include "engine/core/global.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

const InputSystem& System() { return Global<InputSystem>(); }

float Either(Key one, Key other) { return Input::IsHeld(one) || Input::IsHeld(other) ? 1 : 0; }

}  // namespace

Vec2 Pointer::Position() { return System().GetPointer().Shown().position; }
bool Pointer::IsDown() { return System().GetPointer().Shown().down; }
bool Pointer::WentDown() { return System().GetPointer().HasChanged() && IsDown(); }
bool Pointer::WentUp() { return System().GetPointer().HasChanged() && !IsDown(); }
bool Pointer::IsOnInterface() { return System().GetPointer().Shown().onInterface; }

std::span<const Finger> Input::Fingers() { return System().Fingers(); }
std::optional<Vec2> Input::Hover() { return System().Hover(); }

bool Input::IsInterfaceAt(Vec2 point) {
  return std::ranges::any_of(App::GetRegistry().All<FingerHandler>(), [point](const FingerHandler& handler) {
    return handler.layer == FingerLayer::Interface && handler.covers && handler.covers(point);
  });
}

bool Input::IsEnabled() { return System().IsEnabled(); }
// Takes effect at once and not through the queue, so presses that are still queued meet the new
// setting.
void Input::SetEnabled(bool enabled) { Global<InputSystem>().SetEnabled(enabled); }

// A key struck and let go within one frame is no longer down, but `WentDown` still counts it as
// held.
bool Input::IsHeld(Key key) { return System().GetKey(key).down || WentDown(key); }
bool Input::WentDown(Key key) { return System().GetKey(key).wentDown; }
bool Input::WentUp(Key key) { return System().GetKey(key).wentUp; }

Vec2 Input::Axes() {
  // Opposite keys cancel out: Left with D gives 1 - 1 = 0. Up with Right gives (1, 1), which is
  // longer than 1.
  return {Either(Key::Right, Key::D) - Either(Key::Left, Key::A), Either(Key::Up, Key::W) - Either(Key::Down, Key::S)};
}

int Input::Strokes(Key key) { return System().GetKey(key).strokes; }
const std::string& Input::TypedText() { return System().Text(); }

}  // namespace engine
