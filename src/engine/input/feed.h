#pragma once

#include <string>

#include "engine/input/finger.h"
#include "engine/input/key.h"

/// How the window, a scripted player or a test delivers what the player does. Points are screen pixels from the bottom
/// left. Everything is queued and takes effect, in order, in the next frame's input phase.
/// What makes no sense, such as the release of a finger that is not down, is ignored.
namespace engine::Feed {

void Press(FingerId finger, Vec2 point);
/// The mouse may also move while it is up.
void Move(FingerId finger, Vec2 point);
/// Lifts the finger at that point.
void Release(FingerId finger, Vec2 point);
/// Lifts the finger where it is.
void Release(FingerId finger);
/// Takes the finger away without a click or a swipe.
void Cancel(FingerId finger);
/// The mouse has left the window.
void MouseLeft();

/// For a key that is already down, this is a repeat, which only text fields heed.
void KeyDown(Key key);
void KeyUp(Key key);
/// Typed text, in UTF-8.
void Text(std::string text);

}  // namespace engine::Feed
