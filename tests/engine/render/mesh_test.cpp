#include <cmath>

#include "engine/core/time.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using test::Shows;

class MeshTest : public test::ScreenTest {};

TEST_F(MeshTest, RepeatsItsPictureBeyondItsEdges) {
  Show(
      {"MeshRenderer: {picture: drawing/shapes/quarters, vertices: [[-2, 0], [2, 0], [2, 2], [-2, 2]], "
       "uvs: [[-1, 0], [1, 0], [1, 1], [-1, 1]], triangles: [0, 1, 2, 0, 2, 3]}"});
  for (const float x : {-1.5f, 0.5f}) {
    EXPECT_THAT(At(x, 1.5f), Shows(0xff0000));
    EXPECT_THAT(At(x + 1, 0.5f), Shows(0xffff00));
  }
}

TEST_F(MeshTest, OneWithAStrayIndexIsRefused) {
  OpenScene("[{MeshRenderer: {vertices: [[0, 0], [1, 0], [1, 1]], triangles: [0, 1, 3]}}]");
  EXPECT_TRUE(TookError("Test.scene.yaml:1: a triangle names a vertex"));
}

TEST_F(MeshTest, ALineKeepsItsWidthRoundABendAndTilesAlongItsLength) {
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
    const float u = x - 1 + 0.5f - shift;
    EXPECT_THAT(At(x, 0.25f), Shows(u - std::floor(u) < 0.5f ? 0xff0000 : 0x00ff00)) << x;
  }
  Play(0.25f);
  Look();
  const float later = std::fmod(Time::Now(), 1.f);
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
    const float u = x + 500;
    EXPECT_THAT(At(x, 0.25f), Shows(u - std::floor(u) < 0.5f ? 0xff0000 : 0x00ff00)) << x;
  }
}

}  // namespace
}  // namespace engine
