/*
 * Checks where elements end up on the screen and in the world after changes to the screen, canvas,
 * parent, camera or content. Positions can be set through the object or through its RectTransform,
 * and the two must agree whichever was touched last. Many checks read a rectangle straight after a
 * change, without a Step, so layout has to be brought up to date by the reading itself.
 */
#include "engine/ui/layout.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"
#include "interface_test.h"

namespace engine {
namespace {

using test::Spans;
using InterfaceLayout = test::InterfaceTest;

TEST_F(InterfaceLayout, AnchorsHoldBeforeTheFirstFrameAndOnAnyScreen) {
  OpenCanvas({"{name: Corner, at: [-100, -50], RectTransform: {anchor: TopRight, size: [80, 40]}}",
              "{name: Bar, RectTransform: {anchor: FillBottom, size: [-20, 60], pivot: [0.5, 0]}, children: ["
              "{name: Half, active: false, RectTransform: {anchor: [0, 0, 0.5, 1]}}]}"});
  // No frame has run yet. The anchor is the corner at (1000, 1000), and the offset leads to (900,
  // 950).
  EXPECT_EQ(Named("Corner")->Position(), Vec2(900, 950));
  // The bar is 20 narrower than the screen, 10 to 990, and its left half ends at 500. Being
  // inactive does not excuse the child from layout.
  EXPECT_THAT(ScreenRect("Half"), Spans(10, 0, 500, 60));

  // A canvas unit is now half a pixel, so the canvas is 2400 by 1000 units and offsets and sizes
  // halve on the screen.
  Screen::SetSize({1200, 500});
  EXPECT_THAT(*ElementScreenRect(*Named("Corner")), Spans(1130, 465, 1170, 485));
  EXPECT_THAT(ScreenRect("Half"), Spans(5, 0, 600, 30));

  // Matching the width alone gives a scale of 1200 / 600 = 2. Expand takes the smaller of 1200 /
  // 250 and 500 / 250, again 2, so the size stays.
  The<Canvas>("Canvas")->SetScaling(CanvasScaling::Match, {600, 600}, 0);
  EXPECT_EQ(The<RectTransform>("Canvas")->Size(), Vec2(600, 250));
  The<Canvas>("Canvas")->SetScaling(CanvasScaling::Expand, {250, 250});
  EXPECT_EQ(The<RectTransform>("Canvas")->Size(), Vec2(600, 250));
}

TEST_F(InterfaceLayout, TheObjectAndTheAnchoredPositionFollowEachOther) {
  OpenCanvas({"{name: Star, at: [10, 20], RectTransform: BottomLeft}"});
  const auto star = The<RectTransform>("Star");
  star->SetAnchoredPosition({30, 40});
  EXPECT_EQ(Named("Star")->Position(), Vec2(30, 40));

  Named("Star")->SetPosition({200, 300});
  // The copy is made before any frame has run since the move, and must already carry the new
  // place. Both are then put to the proof by a screen change, which lays them out again from their
  // anchors.
  const Ref<RectTransform> copy = Instantiate(star, {.parent = Named("Canvas")});
  Step();
  Screen::SetSize({2000, 1000});
  Step();
  EXPECT_EQ(star->AnchoredPosition(), Vec2(200, 300));
  EXPECT_EQ(copy->GetObject().Position(), Vec2(200, 300));
}

TEST_F(InterfaceLayout, ANewParentKeepsThePlaceThatWasAskedFor) {
  WriteContent("badge.template.yaml", "at: [5, -5]\nRectTransform: TopLeft");
  OpenCanvas({"{name: Panel, at: [100, 0], RectTransform: {size: 200}}"});
  const auto badge = Resources::Load<Template>("badge");
  // The panel reaches from (500, 400) to (700, 600), so its top left corner plus (5, -5) is (505,
  // 595).
  EXPECT_EQ(Instantiate(badge, {.parent = Named("Panel")})->Position(), Vec2(505, 595));
  const Ref<Object> placed = Instantiate(badge, {.parent = Named("Panel"), .position = Vec2(1, 2)});
  EXPECT_EQ(placed->Position(), Vec2(1, 2));

  placed->SetParent(Named("Canvas"));
  Step();
  EXPECT_EQ(placed->Position(), Vec2(1, 2));
  // What stays here is the offset from the anchor. Under the canvas (1, 2) is (1, -998) from the
  // top left corner, and from the panel's corner at (500, 600) that leads to (501, -398).
  placed->SetParent(Named("Panel"), Keep::LocalPose);
  Step();
  EXPECT_EQ(placed->Position(), Vec2(501, -398));
}

TEST_F(InterfaceLayout, ACameraCanvasStaysOnTheScreenWhileItsElementsAreInTheWorld) {
  OpenScene(R"(
- name: Canvas
  Canvas: Camera
  children: [{name: Corner, at: [100, 100], RectTransform: BottomLeft}]
- {name: Eye, Camera: {size: 5}})");
  // Records the position seen in Start, which has to be the laid-out one already.
  struct Probe final : Component {
    Vec2 atStart{0};
    void Start() override { atStart = GetObject().Position(); }
  };
  const Ref<Probe> probe = Named("Corner")->Add<Probe>();
  Step();
  EXPECT_LT(glm::distance(probe->atStart, Vec2(-4, -4)), 0.001f);
  // At size 10 the screen is 20 units high, so 100 pixels are 2 units. The corner follows the
  // camera to 20 - 10 + 2 = 12 and -10 + 2 = -8, while its place on the screen stays.
  Named("Eye")->SetPosition({20, 0});
  The<Camera>("Eye")->SetSize(10);
  EXPECT_THAT(ScreenRect("Corner"), Spans(50, 50, 150, 150));
  EXPECT_LT(glm::distance(Named("Corner")->Position(), Vec2(12, -8)), 0.001f);
}

TEST_F(InterfaceLayout, NestedLinesFitTheirContentAndNoticeChanges) {
  OpenCanvas(
      {"{name: Column, RectTransform: {anchor: FillTop, pivot: [0.5, 1]}, ContentFitter: Height,"
       " ColumnLayout: {spacing: 10, padding: 5, stretch: Across}, children: ["
       "{name: Title, RectTransform: {size: 50}},"
       "{name: Row, RectTransform: {size: 70}, RowLayout: {spacing: 10, stretch: Both}, children: ["
       "{name: A, RectTransform: }, {name: B, RectTransform: }]}]}"});
  // The height is 5 + 50 + 10 + 70 + 5 = 140. Within the padding the row is 990 wide, so A and B
  // get (990 - 10) / 2 = 490 each.
  EXPECT_THAT(ScreenRect("Column"), Spans(0, 860, 1000, 1000));
  EXPECT_THAT(ScreenRect("B"), Spans(505, 865, 995, 935));

  // A hidden child gives up its spacing too, so the row moves up by 50 + 10.
  Named("Title")->SetActive(false);
  EXPECT_THAT(ScreenRect("B"), Spans(505, 925, 995, 995));
  Named("B")->SetSiblingIndex(0);
  Step();
  EXPECT_THAT(ScreenRect("B"), Spans(5, 925, 495, 995));
  Destroy(Named("A"));
  Step(2);
  EXPECT_THAT(ScreenRect("B"), Spans(5, 925, 995, 995));
}

TEST_F(InterfaceLayout, AFittedTextGrowsWithItsWords) {
  OpenCanvas({"{name: Words, RectTransform: {size: [300, 0]}, Text: Hello, ContentFitter: Height}"});
  const float oneLine = ScreenRect("Words").Size().y;
  EXPECT_GT(oneLine, 40);
  The<Text>("Words")->SetText("Please wait a little longer");
  // The longer text no longer fits into a width of 300, and the height must follow the wrapped
  // lines at once.
  EXPECT_GT(ScreenRect("Words").Size().y, oneLine * 1.9f);
  EXPECT_EQ(ElementText(*Named("Words")), "Please wait a little longer");
}

}  // namespace
}  // namespace engine
