/*
 * Fixes the screen's size, opens scenes under a known camera, and reads colours from the last
 * capture. At sees no change until Look runs again.
 */
#include "support/screen_test.h"

#include "engine/render/display.h"

namespace test {

using namespace engine;

namespace {

constexpr Vec2 kScreen{400, 200};
constexpr float kPixelsPerUnit = 50;

}  // namespace

void ScreenTest::Configure(AppOptions& options, Registry&) { options.size = kScreen; }

void ScreenTest::Show(const std::vector<std::string>& objects) {
  std::string scene = "\n  - {name: Camera, Camera: {size: 2, background: '#000000'}}";
  for (const std::string& object : objects) scene += "\n  - {" + object + "}";
  OpenScene(scene);
  Look();
}

void ScreenTest::Look() { _seen = Display::Capture(); }

Color ScreenTest::At(float x, float y) const {
  // The world's origin is the screen's middle: (0, 0) gives pixel (200, 100) and (-4, -2) gives
  // (0, 0). Points must stay short of the right and top edges, as (4, 2) gives (400, 200).
  const glm::ivec2 pixel(Vec2(x, y) * kPixelsPerUnit + kScreen / 2.f);
  return _seen.At(pixel.x, pixel.y);
}

}  // namespace test
