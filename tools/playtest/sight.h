#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

// What a player can see of an object. Points are screen points, from the bottom left.

namespace playtest {

/// The rectangle of what the object itself shows or offers to a finger.
std::optional<engine::Rect> OwnScreenRect(const engine::Object& object);
/// Where to touch it: the middle of that, or else of what is below it, or else its own position. A point off the
/// screen is logged as an error that names the object.
engine::Vec2 TouchPoint(const engine::Object& object);
/// Whether a finger can reach the point.
bool InWindow(engine::Vec2 point);
/// Whether a finger can reach the middle of what the object shows, without logging when it can't.
bool InReach(const engine::Object& object);
/// Where a point of the world is seen.
engine::Vec2 OnScreen(engine::Vec2 worldPoint);
/// The words that it shows.
std::string TextOf(const engine::Object& object);

/// Turns a screen point into a screenshot's pixel, counted from the top left, and back.
engine::Vec2 Flipped(engine::Vec2 point);

}  // namespace playtest
