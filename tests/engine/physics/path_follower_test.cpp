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

TEST_F(PathFollowerTest, ChangingLanesAtAHairpinKeepsGoingOnTheWayBack) {
  // Seen in perspective, the next lane's way out runs nearer to the car than that lane's own way back.
  OpenScene(R"(
    - {name: Near, WaypointPath: {points: [[-20, 0], [4, 0], [5, 0.5], [4, 1], [0, 1], [0, 8]], type: linear}}
    - {name: Far, WaypointPath: {points: [[-20, 0.7], [4, 0.7], [5, 1.2], [4, 1.7], [0, 1.7], [0, 8.7]], type: linear}}
    - {name: Car, PathFollower: {path: Near, speed: 2}})");
  const Ref<Object> car = Named("Car");
  ASSERT_TRUE(PlayUntil([&] { return car->Position().y > 0.9f && car->Position().x < 3.5f; }));
  const float x = car->Position().x;
  car->Get<PathFollower>()->Follow("Far", {.speed = 2});
  Play(0.5f);
  EXPECT_LT(car->Position().x, x - 0.5f) << "it rides on round the bend, not back out";
  EXPECT_GT(car->Position().y, 1.2f) << "and glides over to the far lane's way back";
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

TEST_F(PathFollowerTest, LeaningTiltsItWithTheSlopeAndKeepsItUpright) {
  struct Case {
    Vec2 end;
    float tilt;
  };
  // Up to 50 degrees it lies along the way; from there it comes back to level as the way turns upright.
  for (const auto& [end, tilt] :
       {Case{{9, 9}, 45}, Case{{-9, 9}, -45}, Case{{-9, -3}, 18.43f}, Case{{3, -9}, -23.04f}, Case{{0, 9}, 0}}) {
    OpenScene("[{name: Way, WaypointPath: {points: [[0, 0], [" + std::to_string(end.x) + ", " + std::to_string(end.y) +
              "]], type: linear}}, {name: Car}]");
    Named("Car")->Add<PathFollower>()->Follow("Way", {.lean = 50});
    Play(2);
    EXPECT_NEAR(Named("Car")->Rotation(), tilt, 0.5f) << end.x << ", " << end.y;
    EXPECT_GT(Named("Car")->ToWorld().y.y, 0) << "never upside down";
    EXPECT_GT(Named("Car")->Scale().x, 0) << "nor mirrored";
  }
}

}  // namespace
