/*
 * Drives the river game's overlay inside a running app: most tests boot the RiverOverlay scene,
 * move among stub scenes, tap its buttons and read back positions, picture names and the active
 * scene. The canvas is reached through one static instance that outlives scene changes, so what a
 * test sets on it in one scene still counts in the next. Ages, the chosen level and the
 * preferences are static as well, which is why some tests clear them at their end. Scenes that
 * need more than a camera are written anew before the switch to them. The last test does this with
 * the stage map and its stars.
 */
#include "engine/animation/timeline.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/pause_manager.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/settings/game_settings.h"
#include "games/slide-river/river-kit/canvas_manager.h"
#include "games/slide-river/river-kit/module.h"
#include "games/slide-river/river-kit/point_on_map.h"

namespace {

using namespace engine;
using QEL::Scenes;

constexpr char kOverlay[] = "RiverOverlay";

class RiverOverlay : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    DownhillAlongTheRiver::Register(registry);
  }

  void SetUp() override {
    GameTest::SetUp();
    for (const char* scene : {"Map", "MainMenu", "WaterCrossingCutScene", "InflateTheBoatGame", "WaterCrossing"}) {
      WriteContent(fmt::format("{}.scene.yaml", scene), "objects: [{name: Camera, Camera: }]");
    }
  }

  /// Leaves for the scene, and waits for the screen to clear and take touches again.
  void GoTo(Scenes scene) {
    QEL::SceneLoader::SwitchToScene(scene);
    // A failed ASSERT here ends GoTo but not the test that called it, which carries on in the
    // scene it was in.
    ASSERT_TRUE(Arrives(EnumName(scene)));
    Play(0.5f);
  }

  void Boot() {
    BootInto(kOverlay);
    Play(0.5f);
  }

  static Ref<DownhillAlongTheRiver::CanvasManager> Canvas() { return DownhillAlongTheRiver::CanvasManager::Instance(); }
  static Vec2 At(std::string_view path) { return Named(path)->Get<RectTransform>()->AnchoredPosition(); }
  // The comparison is exact, so a button still sliding towards (0, -10) counts as not shown. Play
  // long enough for a slide to end before asking.
  static bool IsShown(std::string_view path) { return At(path) == Vec2(0, -10); }
  static std::string PictureOf(std::string_view path) {
    return std::string(Named(path)->Get<Image>()->GetPicture()->ShortName());
  }

  static constexpr char kPause[] = "Overlay/LeftCorner/Pause";
  static constexpr char kRight[] = "Overlay/RightCorner/Right";
};

TEST_F(RiverOverlay, TheButtonsFollowTheNameOfEachSceneThatLoads) {
  Boot();
  GoTo(Scenes::Map);
  EXPECT_FALSE(IsShown(kPause));
  EXPECT_TRUE(IsShown(kRight));
  EXPECT_EQ(PictureOf(kRight), "home");

  GoTo(Scenes::WaterCrossingCutScene);
  EXPECT_FALSE(IsShown(kPause));
  EXPECT_TRUE(IsShown(kRight));
  EXPECT_EQ(PictureOf(kRight), "skip");
  // The target must be set before the tap, as the button asks the canvas where to go. No game
  // scene sets it here, because the cut-scene is a stub.
  Canvas()->SetSkipScene(Scenes::InflateTheBoatGame);
  TapOn(kRight);
  ASSERT_TRUE(Arrives("InflateTheBoatGame")) << "the skip button leads where the cut-scene said, and only there";
  EXPECT_TRUE(IsShown(kRight)) << "a game's scene keeps the buttons of the scene before it";

  GoTo(Scenes::MainMenu);
  Play(0.1f);
  EXPECT_FALSE(IsShown(kPause));
  EXPECT_FALSE(IsShown(kRight));
  // Hidden means parked 150 above the shown place: 140 against -10.
  EXPECT_EQ(At(kRight), Vec2(0, 140));
}

TEST_F(RiverOverlay, TheMenuButtonOnTheMapForgetsTheAgeOfItsOwnGameOnly) {
  Boot();
  DownhillAlongTheRiver::PlayerAge::SetAge(true);
  WaterCrossing::PlayerAge::SetAge(true);
  // The detour gives the right button its skip role first, so the tap on the map also proves that
  // this role was replaced.
  GoTo(Scenes::WaterCrossingCutScene);
  GoTo(Scenes::Map);
  TapOn(kRight);
  ASSERT_TRUE(Arrives("MainMenu")) << "once on the map, the button leads to the menu and no longer skips";
  EXPECT_EQ(DownhillAlongTheRiver::PlayerAge::GetAgeInt(), 0);
  // SetAge(true) reads back as 5 and a forgotten age as 0, so the two games' ages are told apart
  // by these numbers.
  EXPECT_EQ(WaterCrossing::PlayerAge::GetAgeInt(), 5);
  // The menu button rightly left this age alone, so the test clears it itself rather than hand it
  // on.
  WaterCrossing::PlayerAge::Clear();
}

TEST_F(RiverOverlay, ALaterCopyOfTheCanvasGoesAndTheFirstStaysInCharge) {
  Boot();
  const auto first = Canvas();
  ASSERT_TRUE(first);
  // Each round loads the overlay's own scene again, and with it another canvas. Two rounds show
  // that the first one also survives a second rival. The base loader is used because it takes the
  // scene's name as a string.
  for (int replay = 0; replay < 2; ++replay) {
    QEL::SceneManagement::SceneLoaderBase::SwitchToScene(kOverlay);
    ASSERT_TRUE(Arrives(kOverlay));
  }
  Play(0.1f);
  EXPECT_EQ(Stage::FindAll<DownhillAlongTheRiver::CanvasManager>(Search::All).size(), 1u);
  EXPECT_EQ(Canvas(), first);

  // The water crossing's canvas is one of another game, and not a copy.
  OpenScene(
      R"([{name: Crossing, Canvas: , WaterCrossing.CanvasManager: {panelRect: Crossing/Box, leftButt: Crossing/Box,
      rightButt: Crossing/Box, soundBtnImage: Crossing/Box, Stars: [], NextScene: Crossing/Box, Replay: Crossing/Box,
      Fader: Crossing/Box, OnStar: ui/buttons/icon-star, OffStar: ui/buttons/blank-grey, playSprite: ui/buttons/skip,
      menuSprite: ui/buttons/home, soundsOnSprite: ui/buttons/sound-on, soundsOffSprite: ui/buttons/sound-off},
      children: [{name: Box, RectTransform: , Image: , Button: }]}])",
      "Crossing");
  Play(0.1f);
  EXPECT_TRUE(WaterCrossing::CanvasManager::Instance());
  EXPECT_EQ(Canvas(), first);
}

TEST_F(RiverOverlay, PauseStopsTheGameWhileThePanelSlidesInOnTheRealClock) {
  Boot();
  GoTo(Scenes::InflateTheBoatGame);
  // No time is played before the next check, so this call has to put the pause button in place at
  // once, without a slide.
  Canvas()->SetBtnsMinigame(true);
  ASSERT_TRUE(IsShown(kPause));
  TapOn(kPause);
  EXPECT_TRUE(QEL::PauseManager::IsPaused());
  // The panel travels from y 260 to 0 while the game is paused, so its slide can not depend on
  // paused time. At 0.25 s it is still above 0, and by 0.55 s it has landed.
  Play(0.25f);
  EXPECT_GT(At("Overlay/Panel").y, 0) << "still on its way";
  Play(0.3f);
  EXPECT_EQ(At("Overlay/Panel"), Vec2(0, 0));
  EXPECT_FALSE(IsShown(kPause));

  TapOn("Overlay/Panel/Sound");
  EXPECT_FALSE(Game::GameSettings::IsSoundsEnabled());
  EXPECT_EQ(PictureOf("Overlay/Panel/Sound"), "sound-off");
  TapOn("Overlay/Panel/Sound");
  EXPECT_TRUE(Game::GameSettings::IsSoundsEnabled());

  TapOn("Overlay/Panel/Resume");
  EXPECT_FALSE(QEL::PauseManager::IsPaused());
  Play(0.6f);
  EXPECT_TRUE(IsShown(kPause));
  EXPECT_EQ(At("Overlay/Panel"), Vec2(0, 260));

  TapOn(kPause);
  Play(0.6f);
  TapOn("Overlay/Panel/Menu");
  // The pause has to end on the tap itself, before the map arrives, or the next scene would begin
  // paused.
  EXPECT_FALSE(QEL::PauseManager::IsPaused());
  EXPECT_TRUE(Arrives("Map"));
}

TEST_F(RiverOverlay, TheFinalPanelLightsNoMoreStarsThanItHasAndLeadsOn) {
  Boot();
  // Five stars are asked of a panel that has three, so the count must be cut to the pictures at
  // hand.
  Canvas()->ShowFinalPanel(Scenes::WaterCrossing, 5);
  EXPECT_TRUE(Named("Overlay/Final")->IsActiveSelf());
  for (const char* star : {"One", "Two", "Three"}) {
    EXPECT_EQ(PictureOf(fmt::format("Overlay/Final/Stars/{}", star)), "icon-star");
  }
  Play(0.1f);
  EXPECT_THAT(sounds, testing::Contains("well_done"));
  TapOn("Overlay/Final/Next");
  ASSERT_TRUE(Arrives("WaterCrossing"));
  // The canvas lives on into the next scene, so the panel has to be put away explicitly as the
  // child moves on.
  EXPECT_FALSE(Named("Overlay/Final")->IsActiveSelf());

  Canvas()->ShowFinalPanel(Scenes::Map, 1);
  Canvas()->HideFinalPanel();
  // One star had just been lit, and hiding blanks it again, so the next show starts from unlit
  // stars.
  EXPECT_EQ(PictureOf("Overlay/Final/Stars/One"), "blank-grey");
}

TEST_F(RiverOverlay, ACutSceneSaysWhereSkippingLeadsAndLeavesWhenItsTimelineEnds) {
  Boot();
  // Skipping leads to WaterCrossing and the film's end to Map. The two targets differ so that the
  // scene reached tells which way was taken.
  WriteContent("WaterCrossingCutScene.scene.yaml", R"(objects:
  - {name: Camera, Camera: }
  - {name: Skip, DownhillAlongTheRiver.SkipScene: {NextScene: WaterCrossing}}
  - {name: Film, Timeline: {tracks: [], length: 3, playOnAwake: true}, DownhillAlongTheRiver.TimeLineWaiter: {timeline: Film, NextScene: Map}})");
  GoTo(Scenes::WaterCrossingCutScene);
  EXPECT_EQ(Canvas()->SkipScene(), Scenes::WaterCrossing);
  // GoTo has already played 0.5 s, so this makes about 2.5 s of a film that lasts 3.
  Play(2);
  EXPECT_EQ(Stage::ActiveScene(), "WaterCrossingCutScene");
  EXPECT_TRUE(Arrives("Map")) << "the film has ended";
}

TEST_F(RiverOverlay, TheScenesTuneStopsEverySoundAsItGoesAndAMissingOneIsSilent) {
  Boot();
  WriteContent(
      "WaterCrossing.scene.yaml",
      "objects: [{name: Camera, Camera: }, {name: Tune, DownhillAlongTheRiver.BackgroundMusic: {Track: LOOP_24}}]");
  GoTo(Scenes::WaterCrossing);
  QEL::AudioController::PlaySound("fx-1", QEL::StreamGroup::FX, 1, true);
  Play(0.5f);
  // Without this check the last one would also pass for a sound that had never started.
  ASSERT_TRUE(QEL::AudioController::IsSoundPlaying("fx-1", QEL::StreamGroup::FX));
  // The tune did not start fx-1 itself, yet its going must silence it.
  Destroy(Named("Tune"));
  Step(2);
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("fx-1", QEL::StreamGroup::FX));
}

// The stage map

TEST_F(RiverOverlay, AStageNotYetPlayedStartsByItselfAndTheChosenOneRevealsItsStars) {
  // Writes the saved stars and the scene together, so the map can be loaded first unplayed and
  // later with two stars. Level order 1 is what ties the point to the key Map_1. The stars start
  // inactive, so one that is active was revealed by the point.
  const auto map = [this](int starsOfFirst) {
    engine::Preferences::SetInt("Map_1", starsOfFirst);
    WriteContent("Map.scene.yaml", R"(objects:
  - {name: Camera, Camera: }
  - name: Stages
    Canvas:
    children:
      - name: First
        RectTransform: {size: 200}
        Image: ui/buttons/play
        Button:
        DownhillAlongTheRiver.PointOnMap: {levelOrder: 1, startScene: WaterCrossing, starsContainer: Stages/First/Stars,
                                           stars: [Stages/First/Stars/A, Stages/First/Stars/B, Stages/First/Stars/C]}
        children:
          - name: Stars
            active: false
            children: [{name: A, active: false}, {name: B, active: false}, {name: C, active: false}])");
  };
  map(0);
  Boot();
  GoTo(Scenes::Map);
  // With the 0.5 s inside GoTo this comes to 9.5 s, just short of the ten.
  Play(9);
  EXPECT_EQ(Stage::ActiveScene(), "Map");
  ASSERT_TRUE(Arrives("WaterCrossing")) << "a stage not yet played starts by itself after ten seconds";
  EXPECT_EQ(DownhillAlongTheRiver::PointOnMap::SelectedLevel(), 1);

  DownhillAlongTheRiver::PointOnMap::SetLevelDone(1, 2);
  map(2);
  // GoTo is avoided here: its extra 0.5 s would reach the moment of the second star, and the check
  // that B is still hidden would mean nothing.
  QEL::SceneLoader::SwitchToScene(Scenes::Map);
  ASSERT_TRUE(Arrives("Map"));
  EXPECT_TRUE(Named("Stages/First/Stars/A")->IsActiveSelf());
  EXPECT_FALSE(Named("Stages/First/Stars/B")->IsActiveSelf()) << "the second star comes half a second later";
  Play(0.6f);
  EXPECT_TRUE(Named("Stages/First/Stars/B")->IsActiveSelf());
  EXPECT_FALSE(Named("Stages/First/Stars/C")->IsActiveSelf()) << "two stars were won";
  TapOn("Stages/First");
  Play(1);
  EXPECT_EQ(Stage::ActiveScene(), "Map") << "a stage was chosen already";
  // The level chosen by the first visit is still held and blocks further taps. Once it is cleared,
  // the same tap goes through.
  DownhillAlongTheRiver::PointOnMap::ClearSelectedLevel();
  TapOn("Stages/First");
  EXPECT_TRUE(Arrives("WaterCrossing"));
  // The tap chose the level again, and the choice is static, so it is dropped before another test
  // runs.
  DownhillAlongTheRiver::PointOnMap::ClearSelectedLevel();
}

}  // namespace
