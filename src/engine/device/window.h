#pragma once

namespace engine {

class App;

/// The window of a live app.
namespace Window {

/// Opens it at the size that the options give, and sets `Screen::Size`. Call it before `App::Start`.
/// Throws a `std::runtime_error` of one plain sentence when there is no display.
void Open();
/// Passes on the window's events and runs frames, at the display's pace, until the app quits.
void Run(App& app);

}  // namespace Window
}  // namespace engine
