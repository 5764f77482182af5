#pragma once

namespace engine::detail {

/// Passes all that has happened to the window on to the input feed, the screen and the app.
void PumpWindowEvents();

}  // namespace engine::detail
