/*
 * Plays the three-lane coaster in a booted scene and checks how a ride starts, is steered, ends
 * and starts again. Tests wait on the state of one shared controller, first until the ride runs
 * and, where they steer, until the car's travel is known, because swipes before that are ignored.
 * They then swipe, leave or replay, and read the lane, the camera and the next control point back
 * from the same controller. Two of them use a small inline scene of straight lanes, where the
 * positions can be worked out by hand.
 */
#include "engine/device/screen.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/coaster/module.h"
#include "games/beach-pool/coaster/roller_coaster_controller.h"

namespace {

using namespace engine;
using namespace RollerCoaster2;

// Looked up anew on each call, so that after a scene is left and loaded again the tests read the
// current controller. A coaster scene must be loaded first, since the instance is dereferenced
// without a check.
RollerCoasterController& Ride() { return *RollerCoasterController::Instance(); }

class Coaster : public test::GameTest {
 protected:
  // The base registers the kit first; the second call adds the ride's own types, which scenes name
  // as RollerCoaster2.
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    RollerCoaster2::Register(registry);
  }

  // A failed ASSERT returns from this helper alone, so the test body goes on after it.
  void AwaitRun() {
    ASSERT_TRUE(PlayUntil([] { return Ride().IsRunning(); }));
  }
  /// Until the car's travel is known, which is when swipes begin to count.
  void AwaitSteering() {
    ASSERT_TRUE(PlayUntil([] { return Ride().TravelDirection() != RollerCoasterController::None; }));
  }

  // Travel is in screen units from the middle of the screen, with y growing upwards: {0, -200} is
  // a swipe down.
  void Swipe(Vec2 travel) {
    const Vec2 middle = Screen::Size() / 2.f;
    Drag(middle, middle + travel, 0.1f);
  }
};

TEST_F(Coaster, RunsPastEveryControlPointAndGoesBackToTheMapWithoutStars) {
  BootInto("ThreeLaneCoaster");
  EXPECT_FALSE(Ride().IsRunning()) << "the intro and the count-down come first";
  AwaitRun();
  // Read before the camera closes in, because the shrunk size is checked as a share of this one.
  const float startScale = Ride().Car()->LocalScale().x;

  ASSERT_TRUE(PlayUntil([] { return Ride().IsCameraFollowing(); }, 20));
  EXPECT_LE(Ride().MainCamera()->Size(), RollerCoasterController::kFollowFromSize);
  EXPECT_NEAR(Ride().Car()->LocalScale().x, startScale * RollerCoasterController::kShrunkShare, 0.01f) << startScale;
  // Far away and shrunk, the car still fills a fair part of the closer view: a child must see it, and who rides it,
  // to steer it.
  const float carWidth = Named("Car/Body/Front")->Get<SpriteRenderer>()->Bounds().Size().x;
  // Twice the camera's size is taken as the extent of the view, so at a size of 5 the car's front
  // would have to be wider than 2.2 units.
  EXPECT_GT(carWidth / (2 * Ride().MainCamera()->Size()), 0.22f);

  // The ride ends by the car standing still. The next control point then equals the number of
  // points, which means that they were all passed.
  ASSERT_TRUE(PlayUntil([] { return !Ride().IsMoving(); }, 40));
  EXPECT_EQ(Ride().NextControlPoint(), RollerCoasterController::kControlPoints);
  EXPECT_FALSE(Game::FinishController::Instance()->IsFinishing()) << "no stars";
  EXPECT_TRUE(Arrives("Map"));
}

TEST_F(Coaster, LeavingMidRideAndComingBackStartsAFreshRide) {
  BootInto("ThreeLaneCoaster");
  AwaitRun();
  // Leaving waits for the following camera, so that the camera's size and state have changed by
  // then and the checks after the return can tell a fresh ride from a continued one.
  ASSERT_TRUE(PlayUntil([] { return Ride().IsCameraFollowing(); }, 20));
  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));

  QEL::SceneManagement::SceneLoaderBase::SwitchToScene("ThreeLaneCoaster");
  ASSERT_TRUE(Arrives("ThreeLaneCoaster"));
  EXPECT_FALSE(Ride().IsCameraFollowing());
  // Lane 1 is the middle one of 0, 1 and 2.
  EXPECT_EQ(Ride().NumberOfWay(), 1);
  EXPECT_EQ(Ride().MainCamera()->Size(), RollerCoasterController::kStartCameraSize);
  AwaitRun();
  ASSERT_TRUE(PlayUntil([] { return !Ride().IsMoving(); }, 40));
  EXPECT_EQ(Ride().NextControlPoint(), RollerCoasterController::kControlPoints);
  EXPECT_TRUE(Arrives("Map"));
}

TEST_F(Coaster, PlayAgainPutsTheCarAndTheCameraBackAndRidesAgain) {
  BootInto("ThreeLaneCoaster");
  AwaitRun();
  // Position and scale are kept from the start of the run and compared exactly after the replay.
  const Vec2 start = Ride().Car()->Position();
  const Vec2 scale = Ride().Car()->LocalScale();
  ASSERT_TRUE(PlayUntil([] { return Ride().IsCameraFollowing(); }, 20));
  ASSERT_TRUE(Named("Obstacles")->IsActiveSelf());
  // Switches the gulls' colliders off by hand, so that the replay has something to restore.
  for (const auto& gull : Named("Obstacles")->GetAllInChildren<CircleCollider>(Search::All)) gull->SetEnabled(false);

  // No time is played before the checks that follow, so the whole reset has to happen inside this
  // call. The ride is running again on return, without another count-down.
  Ride().PlayAgain();
  EXPECT_EQ(Ride().Car()->Position(), start);
  EXPECT_EQ(Ride().Car()->LocalScale(), scale);
  EXPECT_EQ(Ride().MainCamera()->Size(), RollerCoasterController::kStartCameraSize);
  EXPECT_EQ(Ride().MainCamera()->GetObject().Position(), RollerCoasterController::kStartCamera);
  EXPECT_FALSE(Ride().IsCameraFollowing());
  EXPECT_EQ(Ride().NextControlPoint(), 0);
  EXPECT_FALSE(Named("Obstacles")->IsActiveSelf());
  for (const auto& gull : Named("Obstacles")->GetAllInChildren<CircleCollider>(Search::All)) {
    EXPECT_TRUE(gull->IsEnabled());
  }
  EXPECT_TRUE(Ride().IsRunning());
  ASSERT_TRUE(PlayUntil([] { return Ride().IsCameraFollowing(); }, 20)) << "the camera closes in again";
  ASSERT_TRUE(PlayUntil([] { return !Ride().IsMoving(); }, 40));
  EXPECT_EQ(Ride().NextControlPoint(), RollerCoasterController::kControlPoints);
}

TEST_F(Coaster, TheArrowsWaitFaintUntilASwipeCanChangeTheLane) {
  BootInto("ThreeLaneCoaster");
  AwaitRun();
  // Finds the arrow again on each call and gives the alpha of its colour: faint is below 0.5,
  // ready is exactly 1.
  const auto arrow = [] { return Named("Hud/Go/Left")->Get<Image>()->GetColor().a; };
  Step();
  EXPECT_LT(arrow(), 0.5f) << "the car's way is not known yet, so swipes do nothing";
  AwaitSteering();
  // Half a second has to be enough for the arrow to reach its full alpha.
  Play(0.5f);
  EXPECT_EQ(arrow(), 1);
}

TEST_F(Coaster, ASwipeJustPastTheHairpinRidesOnUpTheClimb) {
  BootInto("ThreeLaneCoaster");
  AwaitRun();
  // The index is that of the point ahead, so 3 means that points 0 to 2 are behind the car.
  ASSERT_TRUE(PlayUntil([] { return Ride().NextControlPoint() == 3; }, 40)) << "round the hairpin";
  AwaitSteering();
  Play(0.3f);
  const Vec2 next = Named("Points/3")->Position();
  const float before = distance(Ride().Car()->Position(), next);
  // Leaves room for the gain of 0.2 demanded below: from 1.0 away, the car must be nearer than 0.8
  // after the swipe.
  ASSERT_GT(before, 0.5f);
  // Across the way, to the car's right, whichever way it is seen to travel.
  const auto travel = Ride().TravelDirection();
  // The car's right is +x when going up, -x when going down and -y when going right. The last
  // branch is travel to the left, whose right side is up.
  Swipe(travel == RollerCoasterController::ToUp      ? Vec2(200, 0)
        : travel == RollerCoasterController::ToDown  ? Vec2(-200, 0)
        : travel == RollerCoasterController::ToRight ? Vec2(0, -200)
                                                     : Vec2(0, 200));
  // Without the change from lane 1 to lane 2 the distance below would say nothing about swipes.
  ASSERT_EQ(Ride().NumberOfWay(), 2);
  Play(0.4f);
  EXPECT_LT(distance(Ride().Car()->Position(), next), before - 0.2f) << "the car must not fall back to the hairpin";
}

/// Straight lanes running right, on which the car would never pass the raised control point.
constexpr char kStraightRide[] = R"([
  {use: kit/mini-game-shell},
  {name: Ride, RollerCoaster2.RollerCoasterController: {
    timer: Timer, zaffi: Car, movePanel: Panel, firstPartRollerCoaster: One, secondPartRollerCoaster: Two,
    m_MainCamera: Shell/Camera, m_Obstacles: Obstacles,
    controlPoints: [P0, P1, P2, Raised, P4, P5, P6, P7]}},
  {name: Panel}, {name: One, SpriteRenderer: {}}, {name: Two, SpriteRenderer: {}},
  {name: Obstacles, active: false, children: [{name: Gull, CircleCollider: {radius: 0.3}}]},
  {name: Thierd, WaypointPath: {points: [[-14, 0.5], [12, 0.5]], type: Linear}},
  {name: First, WaypointPath: {points: [[-14, 0], [12, 0]], type: Linear}},
  {name: Second, WaypointPath: {points: [[-14, -0.5], [12, -0.5]], type: Linear}},
  {name: Car, at: [-14, 0], PathFollower: {}},
  {name: P0, at: [-12, 0]}, {name: P1, at: [-10, 0]}, {name: P2, at: [-8, 0]}, {name: Raised, at: [-6, 3]},
  {name: P4, at: [-4, 0]}, {name: P5, at: [-2, 0]}, {name: P6, at: [0, 0]}, {name: P7, at: [2, 0]}])";

// The lanes lie at y 0.5, 0 and -0.5 and the raised point at y 3, so the car passes P0 to P2 and
// misses the fourth. The index stays at 3 although P4 to P7 lie on the middle lane: points count
// in order. The run ends where the lane does, at x 12.
TEST_F(Coaster, TheLanesEndEndsARunThatMissedAControlPoint) {
  BootWith(kStraightRide);
  AwaitRun();
  ASSERT_TRUE(PlayUntil([] { return !Ride().IsMoving(); }, 40)) << "a missed point must not strand the child";
  EXPECT_EQ(Ride().NextControlPoint(), 3);
  EXPECT_TRUE(Arrives("Map"));
}

TEST_F(Coaster, ASwipeAcrossTheWayChangesLaneAndNothingPastTheOuterOnes) {
  BootWith(kStraightRide);
  AwaitRun();
  Swipe({0, -200});
  EXPECT_EQ(Ride().NumberOfWay(), 1) << "before the car's travel is known, swipes do nothing";

  AwaitSteering();
  ASSERT_EQ(Ride().TravelDirection(), RollerCoasterController::ToRight);
  // The rows build on one another, as each swipe starts from the lane that the row before left.
  // From lane 1 they walk through 1, 1, 1, 2, 2, 1, 0, 0, so a row moved or added changes what the
  // later ones must expect.
  struct Case {
    Vec2 travel;
    int lane;
    std::string_view path;
  };
  // Travelling right, down the screen is the car's right side and up its left.
  for (const auto& [travel, lane, path] : {
           Case{{0, -70}, 1, "First"},    // no more than the threshold
           Case{{300, 0}, 1, "First"},    // along the way
           Case{{-300, 0}, 1, "First"},   // back along it
           Case{{0, -71}, 2, "Second"},   // to the right
           Case{{0, -200}, 2, "Second"},  // nothing beyond the outer lane
           Case{{0, 71}, 1, "First"},     // to the left
           Case{{0, 200}, 0, "Thierd"},
           Case{{0, 200}, 0, "Thierd"},
       }) {
    Swipe(travel);
    EXPECT_EQ(Ride().NumberOfWay(), lane) << travel.x << ", " << travel.y;
    EXPECT_EQ(Ride().Path(), path);
  }
  // The lane number changes with the swipe, while the car needs time to cross over. The left lane
  // lies at y 0.5, and the tolerance of 0.05 rules out a car still on the middle one at 0.
  Play(1);
  EXPECT_NEAR(Ride().Car()->Position().y, 0.5f, 0.05f) << "the car has moved onto the left lane";
}

// The shape is the ratio of the screen's sides. 1.34 finds a set of points and 1.35 gives null, so
// the match must stay tighter than 0.01 on that side, and callers have to expect null for other
// shapes.
TEST_F(Coaster, PlacesTheControlPointsForThreeScreenShapesOnly) {
  ASSERT_NE(RollerCoasterController::ControlPointsFor(1.34f), nullptr);
  EXPECT_EQ((*RollerCoasterController::ControlPointsFor(1.34f))[0], Vec2(-5.19f, -0.77f));
  EXPECT_EQ((*RollerCoasterController::ControlPointsFor(16.f / 9))[7], Vec2(7.4f, -2.31f));
  EXPECT_EQ((*RollerCoasterController::ControlPointsFor(1.6f))[7], Vec2(6.442f, -2.232f));
  EXPECT_EQ(RollerCoasterController::ControlPointsFor(1.35f), nullptr);
}

}  // namespace
