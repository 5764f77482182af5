/*
 * Plays the pool race in its real scene and checks its opening, the toys that slow the girl, the
 * result, and what a restart or a return to the scene leaves behind. Tests wait for a state or a
 * sound with a time limit, then act by moving a toy, tapping, or reporting an arrival directly.
 * Sounds are counted by name from a running record. Some toy state belongs to the class and not to
 * one toy, so it outlives a scene, and several tests check which parts of it are reset.
 */
#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/big-pool/big_pool_controller.h"
#include "games/beach-pool/big-pool/module.h"

namespace BigPool {
namespace {

using namespace engine;
using Type = AnimalController::Type;

class BigPoolGame : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    BigPool::Register(registry);
  }
  void SetUp() override {
    GameTest::SetUp();
    BootInto("BigPoolScene");
  }

  static BigPoolController& Race() { return *BigPoolController::Instance(); }
  static AnimalController& Girl() { return Race().Zaffi(); }
  static Obstacle& Toy(std::string_view name) { return *Named(name)->Get<Obstacle>(); }
  static bool IsOver() { return Game::FinishController::Instance()->IsFinishing(); }
  // The camera flag stands for the whole opening: it is set again by a restart and clears when the
  // racers may move.
  static bool RaceIsOn() { return !Race().IsMoveCamera(); }
  int Said(std::string_view name) const { return static_cast<int>(std::ranges::count(sounds, name)); }

  /// Puts a toy in Nombo's way, and lets it meet her.
  void Meet(std::string_view toy) {
    Named(toy)->SetPosition(Girl().GetObject().Position() + Vec2(0.3f, 0));
    // A failed assertion in a helper leaves only the helper, so the calling test would still run
    // on.
    ASSERT_TRUE(PlayUntil([&] { return Toy(toy).IsStuck(); }, 1));
  }
};

TEST_F(BigPoolGame, ThePanEndsAtTheStartWithItsLineAndTheCamerasMoveTogether) {
  ASSERT_TRUE(PlayUntil([&] { return Said("n-57") > 0; }, 15));
  const Vec2 camera = Named("Camera1")->Position();
  // The line is spoken when the camera is almost back, not exactly at zero, hence a narrow range
  // instead of an equality.
  EXPECT_GT(camera.x, 0.05f);
  EXPECT_LT(camera.x, 0.1f);
  EXPECT_EQ(Named("Camera2")->Position(), camera);
  ASSERT_TRUE(PlayUntil([&] { return Said("fx-17") > 0; }, 5));
  EXPECT_TRUE(RaceIsOn());
  EXPECT_EQ(Said("n-57"), 1);
}

TEST_F(BigPoolGame, SheRacesInTheChosenOutfitAndLeavesHerShoesOnTheBlock) {
  Preferences::SetString("Nombocap", "cap3");
  Preferences::SetString("Nombosneakers", "sneakerR5");
  // The scene was already booted during set-up, before these choices were stored, so it is loaded
  // again to pick them up.
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::BigPoolScene);
  ASSERT_TRUE(Arrives("BigPoolScene"));
  const auto body = Named("Nombo/Body")->Get<SkeletonAnimation>();
  const auto wearing = [&] { return body->AttachmentIn("cap") + ";" + body->AttachmentIn("sneakers"); };
  EXPECT_EQ(wearing(), "cap3;sneakerR5");
  ASSERT_TRUE(PlayUntil([&] { return body->AnimationName() == "RescueTowerJumpWithCircle"; }, 15));
  EXPECT_EQ(wearing(), "cap3;sneakerR5");  // she walks to the block in her shoes
  ASSERT_TRUE(PlayUntil(RaceIsOn, 5));
  // Nothing after the semicolon means the sneakers slot is empty, while the cap stays on.
  EXPECT_EQ(wearing(), "cap3;");
}

TEST_F(BigPoolGame, AStuckToyTakesAThirdOfHerSpeedUntilItIsTapped) {
  ASSERT_TRUE(PlayUntil(RaceIsOn, 15));
  const float start = Girl().Speed();
  Meet("Duck");
  EXPECT_FLOAT_EQ(Girl().Speed(), start * 2 / 3);
  // The first toy of the app's run waits for the child, with the finger on it.
  EXPECT_TRUE(Race().IsPaused());
  EXPECT_TRUE(Game::TutorialScript::Instance()->IsShown());

  TapOn("Duck");
  EXPECT_FLOAT_EQ(Girl().Speed(), start);
  EXPECT_FALSE(Race().IsPaused());
  EXPECT_FALSE(Game::TutorialScript::Instance()->IsShown());
  EXPECT_EQ(Said("fx-5"), 1);
  // Only the picture goes at once; the object itself stays active a while longer for its burst.
  EXPECT_FALSE(Named("Duck")->Get<SpriteRenderer>()->IsEnabled());
  Play(2.5f);  // her laugh is over

  // The next one neither pauses nor points; two quick taps laugh once and splash twice.
  Meet("Ball");
  EXPECT_FALSE(Race().IsPaused());
  EXPECT_FALSE(Game::TutorialScript::Instance()->IsShown());
  Meet("Boat");
  // The duck's third was given back, so two stuck toys leave 1 - 2/3 = 1/3 of the speed.
  EXPECT_NEAR(Girl().Speed(), start / 3, 1e-4f);
  // A laugh may be any of four clips, so their counts are added up and only the sum is compared.
  const int laughs = Said("ep-vk-24") + Said("ep-vk-29") + Said("ep-vk-30") + Said("ep-vk-32");
  TapOn("Ball");
  TapOn("Boat");
  EXPECT_EQ(Said("ep-vk-24") + Said("ep-vk-29") + Said("ep-vk-30") + Said("ep-vk-32"), laughs + 1);
  // One splash for the duck earlier and one for each of these two taps; unlike the laugh, a splash
  // is not held back while another plays.
  EXPECT_EQ(Said("fx-5"), 3);
  EXPECT_NEAR(Girl().Speed(), start, 1e-4f);
}

TEST_F(BigPoolGame, WithHerSpeedUsedUpTapsCountDownBeforeTheyGiveItBack) {
  ASSERT_TRUE(PlayUntil(RaceIsOn, 15));
  // True means that the first toy has already been met, despite how the name reads. Without this
  // the duck would pause the race and wait for a tap.
  Obstacle::Class().isFirstObstacle = true;
  const float start = Girl().Speed();
  for (const char* toy : {"Duck", "Ball", "Boat", "StarBall"}) Meet(toy);
  EXPECT_EQ(Girl().Speed(), 0);
  // Three toys use up the three thirds of her speed, and the fourth finds nothing left to take.
  // Taps must first work this count down from 2 to 0, and the one that reaches 0 gives back the
  // first third.
  EXPECT_EQ(Obstacle::Class().countObstacle, 2);

  TapOn("Duck");
  EXPECT_EQ(Obstacle::Class().countObstacle, 1);
  EXPECT_EQ(Girl().Speed(), 0);
  TapOn("Ball");
  EXPECT_EQ(Obstacle::Class().countObstacle, 0);
  EXPECT_NEAR(Girl().Speed(), start / 3, 1e-4f);
  TapOn("Teddy");  // only drifting: it goes and gives nothing
  EXPECT_NEAR(Girl().Speed(), start / 3, 1e-4f);
}

struct Finish {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores, and
  // must differ between cases.
  const char* name;
  std::vector<Type> arrivals;  ///< one physics step each; a pair arrives within one step
  bool isPair;
  const char* voice;
  const char* cheering;  ///< or none
};

class BigPoolResult : public BigPoolGame, public testing::WithParamInterface<Finish> {};

TEST_P(BigPoolResult, OnlyTheGirlAheadOfTheOthersWins) {
  ASSERT_TRUE(PlayUntil(RaceIsOn, 15));
  const Finish& finish = GetParam();
  for (const Type type : finish.arrivals) {
    // Reports the arrival directly, so the outcome doesn't depend on how the racers happen to run.
    Race().Finished(type);
    // Two physics steps keep arrivals apart. A pair skips this, so both are reported before the
    // next step and count as level.
    if (!finish.isPair) Play(Time::kFixedStep * 2);
  }
  ASSERT_TRUE(PlayUntil([] { return !Race().IsGame(); }, 1));
  EXPECT_EQ(Race().ResultVoice(), finish.voice);
  Race().Finished(Type::Zaffi);  // later arrivals change nothing
  ASSERT_TRUE(PlayUntil(IsOver, 6));
  EXPECT_EQ(Said(finish.voice), 1);
  // One result line in total: the winning and the losing voice never both play.
  EXPECT_EQ(Said("n-7") + Said("n-8"), 1);
  for (const char* racer : {"Nombo", "Dog", "Rhino"}) {
    // An empty list matches no racer. It must be an empty string and not null, because a
    // string_view is built from it.
    const bool isCheering = std::string_view(finish.cheering).find(racer) != std::string_view::npos;
    EXPECT_EQ(Named(racer)->Get<AnimalController>()->Skeleton().AnimationName() == "RescueTowerHappyWithCircle",
              isCheering)
        << racer;
  }
}

// Winning takes a clear lead: arriving level with the dog gives the same voice as coming second.
// The rivals cheer here only when both of them finish and she has not.
INSTANTIATE_TEST_SUITE_P(Arrivals, BigPoolResult,
                         testing::Values(Finish{"GirlFirst", {Type::Zaffi}, false, "n-7", "Nombo"},
                                         Finish{"GirlAndDogInOneStep", {Type::Dog, Type::Zaffi}, true, "n-8", ""},
                                         Finish{"RhinoThenGirl", {Type::Rhino, Type::Zaffi}, false, "n-8", ""},
                                         Finish{"RhinoThenDog", {Type::Rhino, Type::Dog}, false, "n-8", "Dog Rhino"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BigPoolGame, LeavingMidRaceGivesTheNextRaceBackItsSpeedAndItsLaughs) {
  ASSERT_TRUE(PlayUntil(RaceIsOn, 15));
  Meet("Duck");
  TapOn("Duck");  // a laugh begins; the child leaves before it ends
  // Four more toys while the laugh still runs: three take all her speed and the fourth leaves the
  // count above zero, so both leftovers exist when the child goes home.
  for (const char* toy : {"Ball", "Boat", "StarBall", "Teddy"}) Meet(toy);
  ASSERT_GT(Obstacle::Class().countObstacle, 0);
  ASSERT_TRUE(Obstacle::Class().isEmotion);

  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("fx-17", QEL::StreamGroup::FX));
  // Drops the first race's sounds, so that the laugh counted at the end can only come from the
  // second.
  sounds.clear();
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::BigPoolScene);
  ASSERT_TRUE(Arrives("BigPoolScene"));
  // The count and the laugh flag must start afresh. A count left over would swallow taps without
  // returning speed, and a flag left set would keep the next laugh silent.
  EXPECT_EQ(Obstacle::Class().countObstacle, 0);
  EXPECT_FALSE(Obstacle::Class().isEmotion);
  EXPECT_TRUE(Obstacle::Class().isFirstObstacle);  // shown once an app run
  ASSERT_TRUE(PlayUntil(RaceIsOn, 15));
  Meet("Duck");
  EXPECT_FALSE(Race().IsPaused());
  TapOn("Duck");
  EXPECT_EQ(Said("ep-vk-24") + Said("ep-vk-29") + Said("ep-vk-30") + Said("ep-vk-32"), 1);
}

TEST_F(BigPoolGame, ARestartAfterTheResultRunsAWholeNewRace) {
  const Vec2 start = Girl().GetObject().Position();
  ASSERT_TRUE(PlayUntil(RaceIsOn, 15));
  Meet("Duck");
  TapOn("Duck");
  Play(2.5f);
  // After its burst the duck is inactive, so the restart has to bring back the object as well as
  // its picture and collider.
  ASSERT_FALSE(Named("Duck")->IsActiveSelf());
  Race().Finished(Type::Zaffi);
  ASSERT_TRUE(PlayUntil([] { return !Race().IsGame(); }, 1));

  Race().Restart();
  EXPECT_TRUE(Race().IsGame());
  EXPECT_TRUE(Race().IsMoveCamera());
  EXPECT_TRUE(Named("Duck")->IsActiveSelf());
  EXPECT_TRUE(Named("Duck")->Get<SpriteRenderer>()->IsEnabled());
  EXPECT_TRUE(Named("Duck")->Get<BoxCollider>()->IsEnabled());
  EXPECT_EQ(Girl().GetObject().Position(), start);

  // The racers wait for the count-down and their jumps, and the duck sticks again.
  Play(2);
  EXPECT_EQ(Girl().GetObject().Position(), start);
  ASSERT_TRUE(PlayUntil(RaceIsOn, 8));
  Meet("Duck");
  // No arrival is reported and no toy is tapped here: the race has to reach its end by itself,
  // even with the duck still stuck to her.
  ASSERT_TRUE(PlayUntil([] { return !Race().IsGame(); }, 40));
}

TEST_F(BigPoolGame, ARestartLeavesNothingOfTheRaceBeforeIt) {
  ASSERT_TRUE(PlayUntil([] { return QEL::AudioController::IsSoundPlaying("fx-17", QEL::StreamGroup::FX); }, 15));
  // This is the first toy of the run, so the race is paused with the hint showing when the restart
  // comes.
  Meet("Duck");  // the finger points at it
  Race().Restart();
  EXPECT_FALSE(Game::TutorialScript::Instance()->IsShown());
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("fx-17", QEL::StreamGroup::FX));

  // Within the result's voice: neither the voice nor the stars come over the new race.
  ASSERT_TRUE(PlayUntil(RaceIsOn, 8));
  Race().Finished(Type::Zaffi);
  ASSERT_TRUE(PlayUntil([] { return !Race().IsGame(); }, 1));
  ASSERT_TRUE(QEL::AudioController::IsSoundPlaying("n-7", QEL::StreamGroup::FX));
  Race().Restart();
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("n-7", QEL::StreamGroup::FX));
  // As long as the other tests allow for the panel to appear, so a finish still pending from the
  // old race would show up.
  Play(6);
  EXPECT_FALSE(IsOver());
}

TEST_F(BigPoolGame, ARestartJustAfterATapKeepsTheToyAndNoStraySplash) {
  ASSERT_TRUE(PlayUntil(RaceIsOn, 15));
  Meet("Duck");
  TapOn("Duck");
  Play(0.5f);  // the duck is still bursting, and would be gone at 2 s
  Race().Restart();
  // Runs past the moment when the old burst would have switched the duck off; that pending step
  // must have been cancelled.
  Play(3);
  EXPECT_TRUE(Named("Duck")->IsActiveSelf());
  EXPECT_TRUE(Named("Duck")->Get<SpriteRenderer>()->IsEnabled());

  // Once more, while the racers are in the air: the splash of a jump cut short stays away.
  const float block = Named("NomboBlock")->Position().x;
  // Past the block but with no bubbles yet, she is in mid-jump and her splash is still to come.
  ASSERT_TRUE(PlayUntil([&] { return Girl().GetObject().Position().x > block + 0.2f; }, 8));
  ASSERT_FALSE(Named("Nombo/Bubbles")->IsActiveSelf());
  Race().Restart();
  // Long enough for the old splash to show, yet too short for a new one: after a restart she stays
  // at the start for at least two seconds.
  Play(1.5f);
  EXPECT_FALSE(Named("Nombo/Bubbles")->IsActiveSelf());
}

}  // namespace
}  // namespace BigPool
