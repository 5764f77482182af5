#include "engine/device/window.h"

#include <SDL.h>

#include <thread>

#include "engine/app.h"
#include "engine/device/screen.h"
#include "engine/device/window_events.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

using MachineClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr float kUsualRefreshRate = 60;
constexpr Duration kPausedFrame{0.1f};
/// Sleep ends this early, so that where the display does set the pace, no refresh is missed.
constexpr Duration kSleepMargin{0.0005f};

/// The least time between two frames. It is what paces them where the driver does not wait for the display.
Duration ShortestFrame() {
  if (App::IsPaused()) return kPausedFrame;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Graphics::Get().GetWindow()), &mode);
  return Duration(1 / std::max(static_cast<float>(mode.refresh_rate), kUsualRefreshRate)) - kSleepMargin;
}

}  // namespace

void Window::Open() {
  // With neither kind of display, SDL would still try Wayland, whose library complains on its own.
  const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
  if (!hasDisplay) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  Screen::SetSize(Graphics::Get().WindowPixels());
}

void Window::Run(App& app) {
  for (auto previous = MachineClock::now(); !App::IsQuitting();) {
    const auto start = MachineClock::now();
    detail::PumpWindowEvents();
    app.Frame(Duration(start - std::exchange(previous, start)).count());
    std::this_thread::sleep_for(ShortestFrame() - (MachineClock::now() - start));
  }
}

}  // namespace engine
