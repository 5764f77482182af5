#include "engine/device/screen.h"
#include "games/beach-pool/coaster/roller_coaster_controller.h"
#include "playtest/players/players.h"

namespace playtest {

using namespace engine;
using RollerCoaster2::RollerCoasterController;

/// Swipes this way and that, across the car's way or along it, long or too short, and rides to the end.
Routine PlayCoaster(Child& child) {
  while (true) {
    co_await child.Think();
    const auto ride = RollerCoasterController::Instance();
    if (!ride || !ride->IsRunning()) continue;
    const Vec2 screen = Screen::Size();
    const Vec2 from = screen * Vec2(child.Whim().Range(0.3f, 0.7f), child.Whim().Range(0.3f, 0.7f));
    const float angle = child.Whim().Range(0.f, 360.f);
    const float length = child.Whim().Range(40.f, 260.f);
    const Vec2 travel = length * Vec2(std::cos(Radians(angle)), std::sin(Radians(angle)));
    co_await child.Drag(from, from + travel, child.Whim().Range(0.1f, 0.4f));
  }
}

}  // namespace playtest
