/*
 * Renders small scenes and compares single pixels with expected colours. Show builds the scene
 * from YAML, one string for each root object, and At reads a point in the test camera's units,
 * which is why canvas sizes are divided by 250 throughout. After a change to a live scene, Look
 * has to come before the next reading. The gallery test at the end starts a whole scene instead
 * and measures its controls on several screen shapes.
 */
#include <cstdlib>

#include "engine/device/screen.h"
#include "engine/render/display.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using test::Shows;

/// Its canvases have 250 units to one of the test camera's.
using InterfaceDrawing = test::ScreenTest;

TEST_F(InterfaceDrawing, GroupsFadeAndMasksCutAllBelowThem) {
  Show(
      {"Canvas: , CanvasGroup: 0.5, children: [{RectTransform: {size: 500}, RectMask: , children: ["
       "{at: [-250, 0], RectTransform: {size: 500}, Image: {color: '#ff0000'}},"
       "{at: [250, 0], scale: 100, SpriteRenderer: {picture: ui/panels/white, size: 5}}]}]"});
  // The mask shows -1 to 1 of a picture pair reaching from -2 to 2. Inside it the group's 0.5
  // halves red and white over black, and the sprite obeys both just as the image does.
  EXPECT_THAT(At(-0.5f, 0), Shows(0x800000));
  EXPECT_THAT(At(0.5f, 0), Shows(0x808080));
  EXPECT_THAT(At(-1.5f, 0), Shows(0x000000));
  EXPECT_THAT(At(1.5f, 0), Shows(0x000000));
}

TEST_F(InterfaceDrawing, CanvasesSortAmongSpritesAndEachOther) {
  Show(
      {"Canvas: {mode: Camera, order: 1}, children: ["
       "{at: [500, 0], Canvas: {overrideSorting: true, order: 3}, Image: {color: '#00ff00'}},"
       "{RectTransform: Fill, Image: {color: '#ff0000'}}]",
       "SpriteRenderer: {picture: ui/panels/white, size: [8, 1], order: 2}",
       "Canvas: {order: -5}, children: [{at: [-500, 0], Image: {color: '#0000ff'}}]"});
  EXPECT_THAT(At(0, 1), Shows(0xff0000));
  // The sprite's order 2 puts it above the canvas of order 1 and below the nested one of order 3.
  // It is one unit high, so the reading at height 1 misses it.
  EXPECT_THAT(At(0, 0), Shows(0xffffff));
  EXPECT_THAT(At(2, 0), Shows(0x00ff00));
  // This canvas has the lowest order but lies over everything, because it is drawn on the screen
  // and not through the camera. Order counts only among those that share a mode.
  EXPECT_THAT(At(-2, 0), Shows(0x0000ff));
}

TEST_F(InterfaceDrawing, AFilledImageGrowsFromItsSide) {
  Show({"Canvas: , children: [{name: Bar, RectTransform: {size: 1000}, Image: {fillAmount: 0.4}}]"});
  // The bar spans -2 to 2, so 0.4 of it ends at -0.4 from the left and at 0.4 from the top.
  // Turning fills begin at the top and cover 144 degrees: clockwise, the corner at 135 is lit and
  // the point at about 162 is dark.
  const std::tuple<ImageFill, Vec2, Vec2> litAndDark[] = {{ImageFill::FromLeft, {-0.6f, 0}, {-0.2f, 0}},
                                                          {ImageFill::FromTop, {0, 0.6f}, {0, 0.2f}},
                                                          {ImageFill::Clockwise, {1.8f, -1.8f}, {0.6f, -1.8f}},
                                                          {ImageFill::Anticlockwise, {-1.8f, 1.8f}, {0.2f, 1.8f}}};
  for (const auto& [fill, lit, dark] : litAndDark) {
    Named("Bar")->Get<Image>()->SetFill(fill);
    Look();
    EXPECT_THAT(At(lit.x, lit.y), Shows(0xffffff)) << EnumName(fill);
    EXPECT_THAT(At(dark.x, dark.y), Shows(0x000000)) << EnumName(fill);
  }
}

TEST_F(InterfaceDrawing, ASquashShrinksTheChildrenAboutTheCentreAndNothingElse) {
  Show(
      {"Canvas: , children: [{name: Soft, at: [-750, 0], RectTransform: {size: 500, pivot: [0, 0.5]},"
       " children: [{RectTransform: Fill, Image: }]}, {at: [500, 0], Image: }]"});
  // The element spans -3 to -1 and its pivot is on the left edge. Halved about its centre it
  // covers -2.5 to -1.5. Halved about the pivot it would cover -3 to -2, and both readings below
  // would be reversed.
  Named("Soft")->Get<RectTransform>()->SetSquash(Vec2(0.5f));
  Look();
  EXPECT_THAT(At(-1.6f, 0), Shows(0xffffff));
  EXPECT_THAT(At(-2.8f, 0), Shows(0x000000));
  EXPECT_THAT(At(2, 0), Shows(0xffffff));
}

using InterfaceGallery = test::AppTest;

// With NOMBO_SHOTS naming a folder, it also leaves its pictures there.
TEST_F(InterfaceGallery, KeepsEveryControlOnTheScreenInEveryShape) {
  ASSERT_TRUE(GetApp().Start("InterfaceGallery"));
  // The shapes are 4:3, 16:9 and 20:9, from nearly square to very wide.
  for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)}) {
    Screen::SetSize(size);
    Step();
    for (const Ref<Control>& control : Stage::FindAll<Control>()) {
      const Rect rect = control->GetRect().ScreenRect();
      // Joining a control's rectangle with the screen's gives a larger one as soon as any edge
      // sticks out.
      EXPECT_EQ(rect.Joined({Vec2(0), size}).Size(), size) << control->GetObject().Path();
    }
    EXPECT_LE(Display::Measure().drawCalls, 30);
    if (const char* folder = std::getenv("NOMBO_SHOTS")) {
      Display::Screenshot(fmt::format("{}/gallery-{}x{}.png", folder, size.x, size.y));
    }
  }
}

}  // namespace
}  // namespace engine
