#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The picture that the player sees. Screen points are pixels from its bottom left corner, with y up.
namespace engine::Screen {

Vec2 Size();
/// Width over height.
float Aspect();
/// Raised after the size has changed.
Event<>& OnResized();

/// How the window, or a test, reports a new size.
void SetSize(Vec2 size);

}  // namespace engine::Screen
