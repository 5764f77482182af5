/*
 * Compares the screen's aspect with a fixed table, indexed by the values of the enum.
 */
#include "game/kit/camera/screen_shape.h"

#include <array>
#include <cmath>

#include "engine/device/screen.h"

namespace Game {

namespace {

/// In the order of `Resolution`.
constexpr std::array kAspects{16.f / 9, 16.f / 10, 4.f / 3, 18.f / 9, 20.f / 9, 37.f / 18};

}  // namespace

bool HasScreenAspect(float aspect, float tolerance) { return std::abs(engine::Screen::Aspect() - aspect) < tolerance; }

bool IsScreen(Resolution shape, float tolerance) {
  return HasScreenAspect(kAspects.at(static_cast<size_t>(shape)), tolerance);
}

std::optional<Resolution> ScreenShape() {
  for (size_t i = 0; i < kAspects.size(); ++i) {
    // The closest two, 2 and 2.056, are more than twice the tolerance of 0.01 apart, so at most
    // one shape matches.
    if (HasScreenAspect(kAspects[i])) return static_cast<Resolution>(i);
  }
  return std::nullopt;
}

}  // namespace Game
