/*
 * Rides the tube from the top down to the pool, with and without a finger on the screen, and
 * checks the pause for the first star, steering, slowing at obstacles, the landing and starting
 * over. The track moves past the girl, who keeps to her row while riding, so progress is read from
 * the track's position and the index of the marker reached. Boot must come first in a test: it
 * loads the scene, decides whether this counts as the first ride and returns once she is riding.
 */
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/tube-ride/module.h"
#include "games/beach-pool/tube-ride/roller_coaster_controller.h"
#include "games/beach-pool/tube-ride/zaffi_controller.h"

namespace RollerCoaster {
namespace {

using namespace engine;
using testing::Contains;

class TubeRide : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    RollerCoaster::Register(registry);
  }

  void Boot(bool isFirstRide) {
    BootInto("RollerCoasterScene");
    // The flag says that the tutorial is already done, hence the negation. It is set after the
    // scene has loaded but before she rides, in time for the pause at the first star.
    Game::DataScript::Instance()->isRollerCoasterTutorial = !isFirstRide;
    ASSERT_TRUE(PlayUntil([] { return Ride().IsRiding(); }, 30));
  }

  static RollerCoasterController& Ride() { return *RollerCoasterController::Instance(); }
  static Object& Girl() { return *Ride().Zaffi(); }
  static Vec2 ScreenAt(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
  static bool IsOver() { return Game::FinishController::Instance()->IsFinishing(); }

  /// The middle of the tube on the girl's row, between the markers on either side of it.
  static float MiddleOfTube() {
    const auto& markers = Ride().TraceParts();
    const float y = Girl().Position().y;
    for (size_t i = 1; i < markers.size(); ++i) {
      const Vec2 below = markers[i - 1]->Position();
      const Vec2 above = markers[i]->Position();
      // Interpolates along the line between two markers: with markers at (0, 0) and (2, 4) and the
      // girl at y = 1, the middle is 0 + 2 * 1 / 4 = 0.5. The markers have to run upwards for
      // this.
      if (y >= below.y && y <= above.y) return below.x + (above.x - below.x) * (y - below.y) / (above.y - below.y);
    }
    // Reached when her row lies outside the stretch the markers cover; the first marker then
    // stands in for the middle.
    return markers.front()->Position().x;
  }
};

TEST_F(TubeRide, TheFirstRideWaitsOnTheGirlsRowForTheFingerToBringHerToItsStar) {
  Boot(true);
  ASSERT_TRUE(PlayUntil([] { return Ride().IsPaused(); }, 5));
  // The track has moved down by more than 4, so the pause comes during the ride and not at its
  // start.
  EXPECT_LT(Ride().Track()->Position().y, -4);
  const Ref<Object> star = Named("Track/Stars/First");
  EXPECT_TRUE(Named("TutorialFinger")->IsActiveInHierarchy());
  Play(3);
  EXPECT_TRUE(Ride().IsPaused()) << "there is no clock: the ride waits";

  // Only the finger's x counts, however it wanders up and down.
  const float row = Girl().Position().y;
  Press(ScreenAt({star->Position().x, row + 3}));
  MoveTo(ScreenAt({star->Position().x, row - 2}));
  ASSERT_TRUE(PlayUntil([] { return Ride().CountStar() == 1; }, 3));
  EXPECT_FLOAT_EQ(Girl().Position().y, row);
  EXPECT_THAT(sounds, Contains("fx-8"));
  // Catching the star marks the tutorial as done, so later rides do not pause.
  EXPECT_TRUE(Game::DataScript::Instance()->isRollerCoasterTutorial);
  Release();
  Play(0.5f);
  EXPECT_FALSE(Ride().IsPaused());
  EXPECT_FALSE(Named("TutorialFinger")->IsActiveInHierarchy());
}

TEST_F(TubeRide, WithoutATouchTheGirlStillReachesThePoolAndTheStars) {
  Boot(false);
  EXPECT_FALSE(PlayUntil([] { return Ride().IsPaused(); }, 5)) << "only the first ride waits";
  ASSERT_TRUE(PlayUntil([] { return Ride().IsOver(); }, 60));
  EXPECT_EQ(Ride().Index(), static_cast<int>(Ride().TraceParts().size()) - 1);
  // The track moves downwards, so being above the target means that it has not come to rest yet.
  EXPECT_GT(Ride().Track()->Position().y, RollerCoasterController::kTarget.y) << "the end comes before the tube stops";
  EXPECT_THAT(sounds, Contains("n-11"));
  ASSERT_TRUE(PlayUntil(IsOver, 10));
  EXPECT_LT(glm::distance(Girl().Position(), Named("Track/Pool/Landing")->Position()), 0.01f);
  EXPECT_GT(Ride().CountStar(), 0) << "some stars lie in the middle of the tube";
}

TEST_F(TubeRide, AFingerHeldFarToTheSideNeverTakesHerThroughTheWall) {
  Boot(false);
  Press(ScreenAt({Ride().Camera()->Position().x + 6, Girl().Position().y}));
  float farthest = 0;
  // As many steps as 20 s have at 60 frames a second. The loop breaks off at the end of the ride,
  // before her leap to the pool could be taken for leaving the tube.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Step();
    if (Ride().IsOver()) break;
    // Measured from the middle of the tube on her row, as the tube winds and her x alone would say
    // nothing about the wall.
    farthest = std::max(farthest, std::abs(Girl().Position().x - MiddleOfTube()));
  }
  Release();
  EXPECT_LT(farthest, 2.5f);  // the water is 5 wide
  // Without this lower bound the test would also pass if the finger did not move her at all.
  EXPECT_GT(farthest, 1.2f);  // and she did go to the side
}

TEST_F(TubeRide, EachObstacleKeepsTheTubeSlowForASecondAfterItself) {
  Boot(false);
  const float normal = Ride().MaxMoveSpeed();
  Ride().CollisionWithObstacle();
  EXPECT_FLOAT_EQ(Ride().MoveSpeed(), normal * 0.4f);
  Play(0.5f);
  // The second hit restarts the second of slowness. At 0.5 + 0.9 = 1.4 s the first would have worn
  // off, yet she is still slow; 0.2 s later it is 1.1 s since the second hit and the speed is
  // back.
  Ride().CollisionWithObstacle();
  Play(0.9f);
  EXPECT_FLOAT_EQ(Ride().MoveSpeed(), normal * 0.4f);
  Play(0.2f);
  EXPECT_FLOAT_EQ(Ride().MoveSpeed(), normal);
}

TEST_F(TubeRide, TheGirlNeverCriesTheSameJoyTwiceRunningAndPicksEachOtherAlike) {
  Boot(true);
  ASSERT_TRUE(PlayUntil([] { return Ride().IsPaused(); }, 5));
  Play(900);  // she chatters on while the first ride waits for the child
  const std::vector<std::string> joys = {"ep-vk-24", "ep-vk-29", "ep-vk-30", "ep-vk-32"};
  std::vector<int> cries;
  for (const auto& sound : sounds) {
    // Keeps the joys as indexes 0 to 3 in the order heard and skips all other sounds.
    if (const auto found = std::ranges::find(joys, sound); found != joys.end()) cries.push_back(found - joys.begin());
  }
  ASSERT_GE(cries.size(), 300u);
  // Each of the three others follows a cry as often as the rest: a third of the time, not half for the next one.
  int next = 0;
  for (size_t i = 1; i < cries.size(); ++i) {
    EXPECT_NE(cries[i], cries[i - 1]);
    // Counts the cries that go to the next in the list, with 3 wrapping round to 0. A picker that
    // merely stepped on when it drew a repeat would land there 1/4 + 1/4 = half of the time.
    if (cries[i] == (cries[i - 1] + 1) % 4) ++next;
  }
  // 300 cries make 299 pairs. The tolerance accepts shares from about 0.26 to 0.40, which keeps
  // well away from a half.
  EXPECT_NEAR(static_cast<double>(next) / (cries.size() - 1), 1.0 / 3, 0.07);
}

TEST_F(TubeRide, TheEndStopsEveryTweenOfTheRide) {
  Boot(false);
  const Ref<Object> bush = Named("Track")->Children().front();
  const Vec2 at = bush->Position();
  ASSERT_TRUE(PlayUntil([] { return Ride().Index() >= static_cast<int>(Ride().TraceParts().size()) - 2; }, 60));
  // Lasts 60 s, so it would still be moving in the second played after the end unless it was
  // stopped. The namespace is spelled out because the fixture has a MoveTo of its own, for the
  // finger.
  engine::MoveTo(bush, at + Vec2(0, 50), 60);  // anything of the scene that still moves when she lands
  ASSERT_TRUE(PlayUntil([] { return Ride().IsOver(); }, 20));
  EXPECT_FALSE(Named("Nombo/Spray")->IsActiveSelf()) << "the pool is still";
  const Vec2 stopped = bush->Position();
  Play(1);
  EXPECT_EQ(bush->Position(), stopped);
  ASSERT_TRUE(PlayUntil(IsOver, 10));
  // Her own leap must survive the stop, or she would not reach the landing.
  EXPECT_LT(glm::distance(Girl().Position(), Named("Track/Pool/Landing")->Position()), 0.01f);
}

TEST_F(TubeRide, AnotherRideStartsAtTheTopWithEveryStarBackAndTheCountKept) {
  Boot(false);
  ASSERT_TRUE(PlayUntil(IsOver, 70));
  const int stars = Ride().CountStar();
  Ride().PlayAgain();
  EXPECT_EQ(Ride().Track()->Position(), Vec2(0, 0));
  EXPECT_EQ(Girl().Position(), Vec2(0, -1.1f));
  EXPECT_EQ(Ride().Index(), 0);
  // A caught star has its picture switched off, so an enabled one is there to be caught again.
  EXPECT_TRUE(Named("Track/Stars/First")->Get<SpriteRenderer>()->IsEnabled());
  Play(2);
  EXPECT_FALSE(Ride().IsPaused());
  // The new ride may already have added stars to those kept, so the count can only be bounded from
  // below.
  EXPECT_GE(Ride().CountStar(), stars);
}

TEST_F(TubeRide, LeavingMidRideAndComingBackRidesAgainFromTheTop) {
  Boot(false);
  ASSERT_TRUE(PlayUntil([] { return Ride().Index() >= 3; }, 30));
  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));
  sounds.clear();

  QEL::SceneLoader::SwitchToScene(QEL::Scenes::RollerCoasterScene);
  ASSERT_TRUE(Arrives("RollerCoasterScene"));
  EXPECT_EQ(Ride().Index(), 0);
  // Unlike PlayAgain, coming back through the map starts the count at zero.
  EXPECT_EQ(Ride().CountStar(), 0);
  EXPECT_EQ(Ride().Track()->Position(), Vec2(0, 0));
  EXPECT_FALSE(Ride().IsRiding()) << "the walk-in and the jump come first";
  EXPECT_FALSE(Named("Nombo/Spray")->IsActiveSelf()) << "no spray on the dry platform";
  ASSERT_TRUE(PlayUntil([] { return Ride().IsRiding(); }, 30));
  EXPECT_TRUE(Named("Nombo/Spray")->IsActiveSelf());
  // Boot(false) marked the tutorial as done, and that has to outlive the change of scene.
  EXPECT_FALSE(PlayUntil([] { return Ride().IsPaused(); }, 3)) << "the first star is shown once an app run";
  ASSERT_TRUE(PlayUntil(IsOver, 70));
}

}  // namespace
}  // namespace RollerCoaster
