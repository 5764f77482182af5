#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/input/finger.h"
#include "engine/input/key.h"

namespace engine {

/// The one pointer of games that are steered by a single finger: the mouse, or the newest finger.
/// A new finger takes it over from one that rests, but not from one that is dragging. However quick the taps, each
/// press is seen, is down for at least a frame, and is released in a frame before the next press.
namespace Pointer {

/// In screen pixels. It stays where the last finger lifted.
Vec2 Position();
/// From the frame of the press up to, but without, the frame of the release.
bool IsDown();
bool WentDown();
bool WentUp();
/// Whether the present or latest press began on the interface.
bool IsOnInterface();

}  // namespace Pointer

/// What the player is doing in this frame.
namespace Input {

/// The fingers that are down, oldest first. Do not keep the list beyond the frame.
std::span<const Finger> Fingers();
/// Where the mouse is while it is in the window and its button is up.
std::optional<Vec2> Hover();
/// Whether the interface would take a press at that screen point.
bool IsInterfaceAt(Vec2 point);

/// Whether new presses reach the game. While off, only the testers' tools hear them, and the pointer stays as it
/// was; a finger that was already down goes on to its release.
bool IsEnabled();
void SetEnabled(bool enabled);

/// True for at least one frame, however short the stroke.
bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
/// The arrow keys and W, A, S, D as a direction, each part -1, 0 or 1.
Vec2 Axes();

/// How often the key was struck in this frame, repeats included.
int Strokes(Key key);
/// The text typed in this frame, in UTF-8.
const std::string& TypedText();

}  // namespace Input
}  // namespace engine
