#pragma once

#include "engine/render/pixels.h"
#include "support/app_test.h"

namespace test {

/// Matches a colour on the screen that is this 0xRRGGBB, give or take rounding.
MATCHER_P(Shows, rgb, fmt::format("is #{:06x}", rgb)) {
  constexpr float kTolerance = 0.02f;
  const engine::Color off = arg - engine::Color::Hex(rgb);
  *result_listener << fmt::format("which is #{:02x}{:02x}{:02x}", engine::ToByte(arg.r), engine::ToByte(arg.g),
                                  engine::ToByte(arg.b));
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= kTolerance;
}

/// A test that looks at real pixels, on a small screen of 400 by 200.
class ScreenTest : public AppTest {
 protected:
  void Configure(engine::AppOptions& options, engine::Registry& registry) override;

  /// Opens a scene of these objects, one a line, under a camera that sees (-4, -2) to (4, 2) on black, and looks.
  void Show(const std::vector<std::string>& objects);
  /// Draws the scene as it stands.
  void Look();
  /// The colour that the last look found at a point of that camera's world.
  engine::Color At(float x, float y) const;

 private:
  engine::Pixels _seen;
};

}  // namespace test
