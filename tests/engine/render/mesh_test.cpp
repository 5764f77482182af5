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

}  // namespace
}  // namespace engine
