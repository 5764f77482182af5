/*
 * Checks that position, rotation and scale hold up when an object changes parents, with mirrored,
 * tilted and zero-scaled parents among them, and that the tree of objects cannot loop.
 */
#include "support/app_test.h"

namespace {

using namespace engine;

using Pose = test::AppTest;

TEST_F(Pose, ANewParentLeavesAnObjectWhereItIsSeen) {
  OpenScene(R"(
  - {name: Cone, at: [1, 2, 3], rotation: 20, scale: [0.5, 2]}
  - {name: Turned, at: [-4, 1, -1], rotation: 70, scale: 3}
  - {name: Mirrored, at: [2, 2], rotation: 30, scale: [-2, 2]}
  - {name: HalfTurned, at: [0, -3], rotation: 15, tilt: [0, 180]})");
  const Ref<Object> cone = Named("Cone");
  const Affine before = cone->ToWorld();
  for (const Ref<Object>& parent : {Named("Turned"), Named("Mirrored"), Named("HalfTurned"), Ref<Object>()}) {
    cone->SetParent(parent);
    // Three points that are not in line fix a flat affine map completely.
    for (const Vec2& point : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) {
      EXPECT_LT(glm::distance(cone->ToWorld() * point, before * point), 1e-4f) << cone->Path();
    }
    EXPECT_NEAR(cone->Rotation(), 20, 1e-3f);
    EXPECT_FLOAT_EQ(cone->Depth(), 3);
  }
}

TEST_F(Pose, AZeroScaleNeverYieldsNaN) {
  OpenScene("[{name: Flat, at: [1, 1], scale: [2, 0]}, {name: Point, scale: 0}, {name: Ball, at: [5, 5]}]");
  const Ref<Object> ball = Named("Ball");

  ball->SetParent(Named("Flat"));
  // Along x the local value is (5 - 1) / 2 = 2, which leads back to 5; along y the zero scale
  // flattens everything onto Flat's own 1.
  EXPECT_EQ(ball->Position(), Vec2(5, 1));

  ball->SetParent(Named("Point"));
  ball->SetPosition({3, 3});
  Named("Point")->SetLocalScale(1);
  EXPECT_EQ(ball->Position(), Vec2(0));
  // The 0.5 makes up for Flat's x scale of 2. A zero scale cannot be made up for, so there the
  // local scale stays as it was.
  EXPECT_EQ(ball->Scale(), Vec2(0.5f, 1));
}

TEST_F(Pose, AnObjectCannotBePutUnderItself) {
  OpenScene("[{name: A, children: [{name: B}]}]");
  EXPECT_THROW(Named("A")->SetParent(Named("B")), std::invalid_argument);
  EXPECT_EQ(Named("B")->Path(), "A/B");
}

}  // namespace
