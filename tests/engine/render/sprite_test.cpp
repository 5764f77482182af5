/*
 * Draws coloured squares and a few baked pictures, and reads single points of the screen to learn
 * what lies in front, where edges fall and how colours mix. Show sets up the objects and At reads
 * in world units; after a change made by code, Look draws anew before the next reading. Other
 * tests read the display's statistics for draw calls and covered area, or listen for visibility
 * while frames pass. The expected values rest on a view 8 units wide and 4 high around the origin.
 */
#include <functional>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using test::Shows;

// The value kNothing is the black background, so a point where no sprite is drawn compares equal
// to it.
constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kYellow = 0xffff00, kNothing = 0;

/// A square of one unit in that colour, with more fields of its renderer.
std::string Square(unsigned color, const std::string& fields = "") {
  // Six padded digits keep blue as 0000ff rather than ff. With no further fields a comma is left
  // before the brace, which YAML allows in a flow mapping.
  return fmt::format("SpriteRenderer: {{picture: drawing/shapes/white, color: '#{:06x}', {}}}", color, fields);
}

class SpriteTest : public test::ScreenTest {};

TEST_F(SpriteTest, StandsOnItsPivotTheRightWayUp) {
  Show({"at: [-3, -1], SpriteRenderer: drawing/shapes/post", "SpriteRenderer: drawing/shapes/quarters",
        "at: [1.5, 0], SpriteRenderer: {picture: drawing/shapes/quarters, flipX: true}",
        "at: [3, 0], rotation: 90, SpriteRenderer: drawing/shapes/quarters"});
  // The post stands on its lower left corner: 0.5 by 1.5 units from (-3, -1) reach to (-2.5, 0.5).
  // Points 0.05 inside two opposite corners are red, and points 0.05 outside are empty.
  EXPECT_THAT(At(-2.95f, -0.95f), Shows(kRed));
  EXPECT_THAT(At(-2.55f, 0.45f), Shows(kRed));
  EXPECT_THAT(At(-3.05f, -0.95f), Shows(kNothing));
  EXPECT_THAT(At(-2.55f, 0.55f), Shows(kNothing));
  EXPECT_THAT(At(-0.25f, 0.25f), Shows(kRed));
  EXPECT_THAT(At(0.25f, -0.25f), Shows(kYellow));
  // Flipping brings the green upper right quarter to the left; the quarter turn below it,
  // counterclockwise, brings the red upper left one to the lower left.
  EXPECT_THAT(At(1.25f, 0.25f), Shows(kGreen));
  EXPECT_THAT(At(2.75f, -0.25f), Shows(kRed));
}

TEST_F(SpriteTest, BlendsWithoutDarkening) {
  Show({"scale: 9, " + Square(kBlue), "at: [-2, 0], SpriteRenderer: drawing/shapes/veil",
        "SpriteRenderer: {picture: drawing/shapes/white, color: '#ff000080'}",
        "at: [2, 0], " + Square(kRed, "additive: true")});
  EXPECT_THAT(At(-2, 0), Shows(0x8080ff));
  // Alpha 0x80 is 128 / 255, so red gives 0x80 and the blue behind keeps the other 127, which is
  // 0x7f. Added red, in the next check, leaves the blue whole.
  EXPECT_THAT(At(0, 0), Shows(0x80007f));
  EXPECT_THAT(At(2, 0), Shows(0xff00ff));
}

TEST_F(SpriteTest, SlicesKeepTheirWidthAndTilesScroll) {
  Show({"at: [0, 1], SpriteRenderer: {picture: drawing/shapes/frame, mode: sliced, size: [6, 1]}",
        "name: Tiles, at: [0, -1], SpriteRenderer: {picture: drawing/shapes/quarters, mode: tiled, size: [2.5, 1]}"});
  // The left edge is at -3. The red border covers 0.1 units from it but not 0.4, although the
  // frame is drawn 6 units wide.
  EXPECT_THAT(At(-2.9f, 1), Shows(kRed));
  EXPECT_THAT(At(-2.6f, 1), Shows(kGreen));
  // Tiles start at the left edge, -1.25. The point -0.5 lies 0.75 into the first tile, its green
  // half; 1 lies 0.25 into the third, its red half; and 1.4 is past the right edge at 1.25.
  EXPECT_THAT(At(-0.5f, -0.75f), Shows(kGreen));
  EXPECT_THAT(At(1, -0.75f), Shows(kRed));
  EXPECT_THAT(At(1.4f, -0.75f), Shows(kNothing));

  // Whole tiles cancel out and leave -0.25. The point 0.15 from the left edge then reads at -0.1,
  // which wraps to 0.9 and is green; the one at 0.35 reads at 0.1 and is red.
  Named("Tiles")->Get<SpriteRenderer>()->SetTileOffset({-1000.25f, 0});
  Look();
  EXPECT_THAT(At(-1.1f, -0.75f), Shows(kGreen));
  EXPECT_THAT(At(-0.9f, -0.75f), Shows(kRed));
}

TEST_F(SpriteTest, SortsByLayerThenOrderThenDepthThenHierarchy) {
  // Each row lets red win by a weaker rule and green by a stronger one: layer over order, order
  // over depth, depth over place in the hierarchy. The rows with a SortingGroup show that a
  // child's layer counts inside its group alone.
  const std::vector<std::vector<std::string>> greenInFront = {
      {Square(kGreen, "sortingLayer: Game"), Square(kRed, "order: 99")},
      {"at: [0, 0, 5], " + Square(kGreen, "order: 1"), Square(kRed)},
      {"at: [0, 0, -1], " + Square(kGreen), Square(kRed)},
      {Square(kRed), Square(kGreen)},
      {Square(kGreen, "order: 1"), "SortingGroup: {}, children: [{" + Square(kRed, "sortingLayer: UI") + "}]"},
      {"SortingGroup: {}, " + Square(kGreen, "order: 1") + ", children: [{" + Square(kRed) + "}]"},
      {Square(kGreen), Square(kRed, "enabled: false"), "active: false, " + Square(kRed)},
  };
  for (const auto& objects : greenInFront) {
    Show(objects);
    EXPECT_THAT(At(0, 0), Shows(kGreen)) << objects[0];
  }
}

TEST_F(SpriteTest, TheOrderFollowsEachChangeFromFrameToFrame) {
  Show({"name: Red, " + Square(kRed), "name: Green, " + Square(kGreen)});
  const auto red = [] { return Named("Red")->Get<SpriteRenderer>(); };
  // The steps build on each other: each starts from the state that the one before it left, so they
  // cannot be reordered or run singly.
  const std::vector<std::pair<std::function<void()>, unsigned>> steps = {
      {[] {}, kGreen},
      {[&] { red()->SetOrder(1); }, kRed},
      {[&] { red()->SetOrder(0); }, kGreen},
      {[] { Named("Red")->SetDepth(-1); }, kRed},
      {[] { Named("Red")->SetDepth(0); }, kGreen},
      {[] { Named("Red")->SetAsLastSibling(); }, kRed},
      {[] { Named("Green")->SetAsLastSibling(); }, kGreen},
      {[] { Named("Green")->Get<SpriteRenderer>()->SetEnabled(false); }, kRed},
      {[] { Named("Green")->Get<SpriteRenderer>()->SetEnabled(true); }, kGreen},
      {[&] {
         // A new object comes last among its siblings, so blue is in front without any order being
         // set.
         const Ref<SpriteRenderer> blue = Object::Create("Blue")->Add<SpriteRenderer>();
         blue->SetPicture(red()->GetPicture());
         blue->SetColor(Color::Hex(kBlue));
       },
       kBlue},
      {[] { Named("Blue")->SetActive(false); }, kGreen},
      {[] { Named("Blue")->SetActive(true); }, kBlue},
      {[this] {
         Destroy(Named("Blue"));
         Step();
       },
       kGreen},
      {[] { Named("Red")->SetParent(Named("Green")); }, kRed},
      {[this] {
         // Red is now a child of Green, hence the path.
         Destroy(Named("Green/Red"));
         Step();
       },
       kGreen},
  };
  for (size_t step = 0; step < steps.size(); ++step) {
    steps[step].first();
    Look();
    EXPECT_THAT(At(0, 0), Shows(steps[step].second)) << "step " << step;
  }
}

TEST_F(SpriteTest, AMaskCutsWhatIsBelowItAndNothingElse) {
  // The mirrored scale exchanges the left and right edges of the mask's area, which must not turn
  // it inside out.
  Show({"scale: [-1, 1], SpriteMask: {area: [-1, -1, 1, 1], shape: ellipse}, children: [{scale: 9, " + Square(kRed) +
            "}]",
        "at: [3, 0], " + Square(kGreen)});
  EXPECT_THAT(At(0.9f, 0), Shows(kRed));
  // Inside the square but outside the ellipse: 0.64 + 0.64 is more than 1.
  EXPECT_THAT(At(0.8f, 0.8f), Shows(kNothing));
  EXPECT_THAT(At(3, 0), Shows(kGreen));
}

TEST_F(SpriteTest, ALaterCameraDrawsItsOwnLayersOnTop) {
  Show({"at: [100, 0], Camera: {size: 1, depth: 1, layers: [5], background: '#00000000'}", "scale: 3, " + Square(kRed),
        "at: [100, 0], layer: 5, " + Square(kGreen), "at: [100, 0], scale: 9, " + Square(kBlue)});
  // The second camera has half the size and so shows things twice as large: the green square
  // reaches 1 unit from the centre, not 0.5. Its clear background leaves the red around it, and
  // the blue square, which is not on layer 5, stays out.
  EXPECT_THAT(At(0.9f, 0), Shows(kGreen));
  EXPECT_THAT(At(1.2f, 0), Shows(kRed));
  EXPECT_THAT(At(2, 0), Shows(kNothing));
}

TEST_F(SpriteTest, ACameraConvertsPointsAsItDraws) {
  Show({"at: [11, 5], scale: 0.2, " + Square(kRed)});
  const Ref<Camera> camera = Camera::Main();
  camera->GetObject().SetPosition({10, 5});
  camera->GetObject().SetRotation(90);
  Screen::SetSize({300, 400});
  // The view is 4 units high on 400 pixels, so 100 pixels to the unit. Turned by 90 degrees, the
  // camera has the world's right below its centre (150, 200), which puts the square at (150, 100).
  const Vec2 point = camera->WorldToScreen({11, 5});
  EXPECT_LT(glm::distance(point, Vec2(150, 100)), 0.01f);
  EXPECT_THAT(Display::Capture().At(150, 100), Shows(kRed));
  EXPECT_LT(glm::distance(camera->ViewportToWorld({0.5f, 0.25f}), Vec2(11, 5)), 0.001f);
}

TEST_F(SpriteTest, BatchesOutOfOrderOnlyWhatDoesNotOverlap) {
  std::vector<std::string> objects;
  for (int x = -3; x <= 3; x += 2) {
    objects.push_back(fmt::format("at: [{}, 0], SpriteRenderer: drawing/shapes/quarters", x));
    objects.push_back(fmt::format("name: Lid{0}, at: [{0}, 0], SpriteRenderer: {{}}", x));
  }
  objects.emplace_back("at: [50, 0], SpriteRenderer: drawing/shapes/veil");
  objects.push_back("name: Last, active: false, at: [-3, 0], scale: 0.5, " + Square(kGreen));
  Show(objects);
  const auto lid = Picture::FromPixels(Pixels::Filled(100, 100, Color::Hex(kBlue)));
  for (int x = -3; x <= 3; x += 2) Named(fmt::format("Lid{}", x))->Get<SpriteRenderer>()->SetPicture(lid);
  // Pictures and lids alternate in the hierarchy and use two textures. Since a lid overlaps just
  // the picture beneath it, all pictures can go first and all lids after them. The veil at 50 is
  // out of view and adds no call.
  EXPECT_EQ(Display::Measure().drawCalls, 2);
  // Eight squares of one unit on a view of 8 by 4 units; covered area counts twice where they lie
  // on each other.
  EXPECT_NEAR(Display::LastStats().screens, 8.f / 32, 0.001f);

  Named("Last")->SetActive(true);
  Look();
  // The green square lies over a lid, so it cannot join the pictures' batch that is drawn before
  // the lids.
  EXPECT_EQ(Display::LastStats().drawCalls, 3);
  EXPECT_THAT(At(-3, 0), Shows(kGreen));
  EXPECT_THAT(At(3, 0), Shows(kBlue));
}

TEST_F(SpriteTest, TheBackgroundIsClearedUnlessOpaquePicturesHideIt) {
  Show({"at: [0, 1], scale: [9, 2], " + Square(kBlue), "name: Sand, at: [0, -1], scale: [9, 2], " + Square(kYellow)});
  // At first the two rectangles cover the whole view. Sand then spans -2.5 to -0.5, and in the gap
  // up to 0 the yellow of the last picture would remain if the background were not cleared again.
  Named("Sand")->SetY(-1.5f);
  Look();
  EXPECT_THAT(At(0, -0.25f), Shows(kNothing));
}

TEST_F(SpriteTest, ReportsVisibilityWithoutDrawing) {
  OpenScene("[{Camera: 2}, {name: Fish, " + Square(kRed) + "}]");
  std::vector<bool> heard;
  Named("Fish")->Get<Renderer>()->OnVisibilityChanged().Add(
      {kForever, [&](bool visible) { heard.push_back(visible); }});
  // The view ends at 4 and the square is 0.5 to each side, so it is seen up to 4.5. The move from
  // 4.6 to 9 changes nothing and is not reported.
  for (const float x : {0.f, 4.4f, 4.6f, 9.f, 0.f}) {
    Named("Fish")->SetX(x);
    Step();
  }
  EXPECT_THAT(heard, testing::ElementsAre(true, false, true));
}

}  // namespace
}  // namespace engine
