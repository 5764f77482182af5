#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace engine {

/// The front-most element on which a finger at that screen point would land. Empty where it would reach the world.
Ref<Object> ElementAt(Vec2 screenPoint);

/// Whether the element is active, and the canvases and groups around it let fingers land on it.
bool CanBeTouched(const Ref<Object>& element);

/// Where an element is on the screen, in pixels; none for an object without a rectangle or outside any canvas.
std::optional<Rect> ElementScreenRect(const Object& object);

/// The words that an element shows; none for an object without a `Text`.
std::optional<std::string> ElementText(const Object& object);

}  // namespace engine
