#pragma once

#include <chrono>

namespace engine::detail {

/// Passes all that has happened to the window on to the input feed, the screen and the app.
void PumpWindowEvents();
/// Sleeps until the window has something to pass on, or for at most `longest`. It leaves the event for the pump.
void AwaitWindowEvent(std::chrono::duration<float> longest);

}  // namespace engine::detail
