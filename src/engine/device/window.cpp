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
/// While the window is not seen, nothing is drawn and the loop sleeps until the window hears of something, but runs a
/// frame at least this often for what goes on meanwhile, such as a download or a save.
constexpr Duration kUnseenFrame{1.0f};
/// Sleep ends this early, so that where the display does set the pace, no refresh is missed.
constexpr Duration kSleepMargin{0.0005f};

/// The least time between two frames. It is what paces them where the driver does not wait for the display.
Duration ShortestFrame() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Graphics::Get().GetWindow()), &mode);
  return Duration(1 / std::max(static_cast<float>(mode.refresh_rate), kUsualRefreshRate)) - kSleepMargin;
}

}  // namespace

void Window::Open() {
  // Wayland cannot be reached without its runtime folder, and its library would say so in a line of its own beside
  // ours. So SDL tries it only where it may be there.
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
  if (!mayHaveWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11,KMSDRM" : "KMSDRM");
  Screen::SetSize(Graphics::Get().WindowPixels());
}

void Window::Run(App& app) {
  for (auto previous = MachineClock::now(); !App::IsQuitting();) {
    const auto start = MachineClock::now();
    detail::PumpWindowEvents();
    app.Frame(Duration(start - std::exchange(previous, start)).count());
    if (App::IsPaused()) {
      detail::AwaitWindowEvent(kUnseenFrame);
    } else {
      std::this_thread::sleep_for(ShortestFrame() - (MachineClock::now() - start));
    }
  }
}

}  // namespace engine
