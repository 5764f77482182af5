#include "engine/physics/path_follower.h"

#include "support/app_test.h"

namespace {

using namespace engine;

class PathFollowerTest : public test::AppTest {};

TEST_F(PathFollowerTest, EachKindOfLoopPassesItsPointsAtItsSpeed) {
  struct Case {
    std::string loop;
    std::vector<int> passed;
    Vec2 end;
  };
  const Case cases[] = {{"once", {1, 2}, {4, 3}}, {"loop", {1, 2, 0}, {1, 0}}, {"pingPong", {1, 2, 1}, {1, 0}}};
  for (const Case& each : cases) {
    OpenScene(
        "[{name: Way, WaypointPath: {points: [[0, 0], [4, 0], [4, 3]], type: linear}},"
        " {name: Fish, PathFollower: {path: Way, speed: 2, loop: " +
        each.loop + "}}]");
    std::vector<int> passed;
    Named("Fish")->Get<PathFollower>()->OnWaypoint().Add({kForever, [&](int index) { passed.push_back(index); }});
    Play(6.5f);
    EXPECT_EQ(passed, each.passed) << each.loop;
    EXPECT_LT(glm::distance(Named("Fish")->Position(), each.end), 0.01f) << each.loop;
  }
}

TEST_F(PathFollowerTest, ItGlidesToTheNextLaneEvenWhereTheWayBackIsNearer) {
  OpenScene(R"(
    - {name: First, WaypointPath: {points: [[0, 0], [10, 0], [10, -3], [0, -3]], type: linear}}
    - {name: Second, WaypointPath: {points: [[0, 1], [11, 1], [11, -0.2], [0, -0.2]], type: linear}}
    - {name: Car, PathFollower: First})");
  Play(3);
  Named("Car")->Get<PathFollower>()->Follow("Second", {.speed = 1});
  Step();
  EXPECT_LT(Named("Car")->Position().y, 0.05f);
  Play(2);
  EXPECT_LT(glm::distance(Named("Car")->Position(), Vec2(5, 1)), 0.05f);
  EXPECT_THROW(Named("Car")->Get<PathFollower>()->Follow("Third", {}), std::invalid_argument);
}

TEST_F(PathFollowerTest, ItsNosePointsAheadAndFlippingKeepsItUpright) {
  for (const bool flip : {false, true}) {
    OpenScene("[{name: Way, WaypointPath: {points: [[0, 0], [-9, 9]]}}, {name: Fish}]");
    Named("Fish")->Add<PathFollower>()->Follow("Way", {.flip = flip, .lookForward = true});
    Play(2);
    EXPECT_NEAR(AngleOf(Named("Fish")->ToWorld().x), 135, 0.5f);
    EXPECT_EQ(Named("Fish")->ToWorld().y.y > 0, flip);
  }
}

}  // namespace
