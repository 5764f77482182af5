/*
 * Shows meshes and lines written as scene text and checks the colour at single points of the
 * screen. Most tests use a picture whose quarters differ, red at the top left, green at the top
 * right and yellow at the bottom right, so a colour tells which part of a repeat landed there. The
 * expected colours follow from the fraction of the texture coordinate at each point.
 */
#include <cmath>

#include "engine/core/time.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using test::Shows;

class MeshTest : public test::ScreenTest {};

TEST_F(MeshTest, RepeatsItsPictureBeyondItsEdges) {
  // Each repeat is two units wide and two high: two across, and then also two up.
  for (const int rows : {1, 2}) {
    // One row spans y 0 to 2 with v 0 to 1; two rows span y -2 to 2 with v -1 to 1, so a repeat
    // stays two units high.
    const float bottom = 2.f - 2.f * static_cast<float>(rows);
    Show(
        {fmt::format("MeshRenderer: {{picture: drawing/shapes/quarters, vertices: [[-2, {0}], [2, {0}], [2, 2], [-2, "
                     "2]], uvs: [[-1, {1}], [1, {1}], [1, 1], [-1, 1]], triangles: [0, 1, 2, 0, 2, 3]}}",
                     bottom, 1 - rows)});
    for (int row = 0; row < rows; ++row) {
      const float y = bottom + 2.f * static_cast<float>(row);
      // With u running at half of x, these are u -0.75 and 0.25, the same place in neighbouring
      // repeats.
      for (const float x : {-1.5f, 0.5f}) {
        EXPECT_THAT(At(x, y + 1.5f), Shows(0xff0000)) << x << " " << y;
        EXPECT_THAT(At(x + 1, y + 0.5f), Shows(0xffff00)) << x << " " << y;
      }
    }
  }
}

TEST_F(MeshTest, ATriangleWithinOneLaterRepeatShowsThatPartOfThePicture) {
  // The square covers u 1 to 1.5 and v 0.5 to 1, all within the red quarter of the second repeat.
  // The last triangle stays within u 2.55 to 2.95 and v 0.05 to 0.45, the yellow quarter of the
  // third.
  Show(
      {"MeshRenderer: {picture: drawing/shapes/quarters, vertices: [[-2, 0], [0, 0], [0, 2], [-2, 2], [0.5, 0], [2, "
       "0], "
       "[2, 1.5]], uvs: [[1, 0.5], [1.5, 0.5], [1.5, 1], [1, 1], [2.55, 0.05], [2.95, 0.05], [2.95, 0.45]], "
       "triangles: [0, 1, 2, 0, 2, 3, 4, 5, 6]}"});
  EXPECT_THAT(At(-1.5f, 1.5f), Shows(0xff0000));
  EXPECT_THAT(At(-0.5f, 0.5f), Shows(0xff0000));
  EXPECT_THAT(At(1.5f, 0.5f), Shows(0xffff00));
}

TEST_F(MeshTest, ALongRibbonThatRunsFarOffTheScreenShowsWhatIsOnIt) {
  // A quad a unit wide for each repeat of the picture, from far left to far right.
  std::string vertices;
  std::string uvs;
  std::string triangles;
  for (int x = -30; x < 30; ++x) {
    // Four corners a quad, counted from the left end: x -30 starts at 0 and x 29 at 236.
    const int first = 4 * (x + 30);
    vertices += fmt::format("[{0}, -2], [{1}, -2], [{1}, 0], [{0}, 0], ", x, x + 1);
    uvs += fmt::format("[{0}, 0], [{1}, 0], [{1}, 1], [{0}, 1], ", x, x + 1);
    triangles += fmt::format("{0}, {1}, {2}, {0}, {2}, {3}, ", first, first + 1, first + 2, first + 3);
  }
  Show(
      {fmt::format("at: [0.5, 0], MeshRenderer: {{picture: drawing/shapes/quarters, vertices: [{}], uvs: [{}], "
                   "triangles: [{}]}}",
                   vertices, uvs, triangles)});
  // The object stands at 0.5, so x + 0.75 is a quarter into a repeat and x + 1.25 three quarters
  // into it.
  for (const float x : {-3.f, -1.f, 0.f, 2.f}) {
    EXPECT_THAT(At(x + 0.75f, -0.5f), Shows(0xff0000)) << x;
    EXPECT_THAT(At(x + 1.25f, -1.5f), Shows(0xffff00)) << x;
  }
}

TEST_F(MeshTest, OneWithAStrayIndexIsRefused) {
  // Three vertices allow the indices 0 to 2, so 3 is the first that is out of range.
  OpenScene("[{MeshRenderer: {vertices: [[0, 0], [1, 0], [1, 1]], triangles: [0, 1, 3]}}]");
  EXPECT_TRUE(TookError("Test.scene.yaml:1: a triangle names a vertex"));
}

TEST_F(MeshTest, ALineKeepsItsWidthRoundABendAndTilesAlongItsLength) {
  // The point given twice has no direction of its own, and the bend must still be filled out to
  // its outer corner near (0.2, 1.2).
  Show({"LineRenderer: {points: [[-3, 1], [0, 1], [0, 1], [0, -1]], width: 0.4, color: '#00ff00'}",
        "at: [1, 0], LineRenderer: {points: [[0, 0], [2, 0]], worldSpace: false, width: 1, "
        "picture: drawing/shapes/quarters, tiled: true}"});
  EXPECT_THAT(At(0.15f, 1.15f), Shows(0x00ff00));
  EXPECT_THAT(At(-1, 1.25f), Shows(0x000000));
  EXPECT_THAT(At(1.75f, 0.25f), Shows(0x00ff00));
  EXPECT_THAT(At(2.25f, 0.25f), Shows(0xff0000));
}

TEST_F(MeshTest, APieceOfALineGoesOnWhereTheLastLeftOffAndItsPictureFlows) {
  Show(
      {"at: [1, 0], LineRenderer: {points: [[0, 0], [2, 0]], worldSpace: false, width: 1, "
       "picture: drawing/shapes/quarters, tiled: true, along: 0.5, flow: 1}"});
  const float shift = std::fmod(Time::Now(), 1.f);
  // Half a repeat along, and then as far back as the picture has flowed.
  for (const float x : {1.1f, 1.6f, 2.3f}) {
    // At x 1.1 with a shift of 0.9 this is -0.3. Taking off the floor gives 0.7, the green half,
    // where fmod would keep the minus sign.
    const float u = x - 1 + 0.5f - shift;
    EXPECT_THAT(At(x, 0.25f), Shows(u - std::floor(u) < 0.5f ? 0xff0000 : 0x00ff00)) << x;
  }
  Play(0.25f);
  Look();
  const float later = std::fmod(Time::Now(), 1.f);
  // Were the clock to stand still, the check below would only repeat the first one.
  EXPECT_NE(later, shift);
  const float u = 1.1f - 1 + 0.5f - later;
  EXPECT_THAT(At(1.1f, 0.25f), Shows(u - std::floor(u) < 0.5f ? 0xff0000 : 0x00ff00));
}

TEST_F(MeshTest, ALineThatRunsFarOffTheScreenStillTilesWhereItIsSeen) {
  // The first piece crosses the whole screen with both ends far out of sight; the rest lie out of sight.
  Show(
      {"LineRenderer: {points: [[-500, 0], [500, 0], [520, 0], [540, 0], [560, 0]], width: 1, "
       "picture: drawing/shapes/quarters, tiled: true}"});
  for (const float x : {-2.25f, -0.25f, 1.75f}) {
    // Counted from the line's far end: x -2.25 is 497.75 along it, three quarters into a repeat
    // and so green.
    const float u = x + 500;
    EXPECT_THAT(At(x, 0.25f), Shows(u - std::floor(u) < 0.5f ? 0xff0000 : 0x00ff00)) << x;
  }
}

}  // namespace
}  // namespace engine
