/*
 * Plays through the rating dialogue as a child would meet it, by leaving a mini-game for the map
 * until the question appears. The module's counters outlast its scenes, so tests count exits,
 * showings and outcomes over a whole run, and long waits separate one showing from the next. The
 * dialogue comes in two forms, a scene of its own and an overlay on the current scene, and both
 * must stop listening for stars once closed. The last part covers the language of its words and
 * voice.
 */
#include "engine/animation/animator.h"
#include "engine/content/content_files.h"
#include "engine/content/resources.h"
#include "engine/services/service.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/rateme/rate_me_module.h"
#include "game/flow/data_script.h"
#include "game/game_test.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using namespace engine;
namespace RateMeModule = QEL::RateMePlugin::RateMeModule;

/// A phone on which the child leaves a mini-game for the map again and again.
class RateMeTest : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    options.platform = Platform::Android;
  }

  void SetUp() override {
    GameTest::SetUp();
    for (const char* scene : {"Map", "SandBoxScene", "MainMenu"})
      WriteContent(scene + std::string(".scene.yaml"), "objects: []");
  }

  /// Plays a mini-game and leaves it; answers where that led.
  std::string PlayAndLeave() {
    QEL::SceneManagement::SceneLoaderBase::SwitchToScene("SandBoxScene");
    EXPECT_TRUE(Arrives("SandBoxScene"));
    QEL::SceneManagement::SceneLoaderBase::SwitchToScene("Map");
    // Waits for loading to end and not for the map, since every third exit may lead to the rating
    // scene instead. The caller judges the answer.
    PlayUntil([] { return !QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel(); }, 10);
    Play(1);  // until the fade has cleared and takes no more taps
    return Stage::ActiveScene();
  }

  /// Boots into the scene and waits until the ad network has started, as it does 5 seconds after a device boots.
  void Boot(const std::string& scene) {
    BootInto(scene);
    Play(5.1f);
  }

  // Reaches controls of the dialogue's own scene only. The overlay hangs under RateMeCanvas, so
  // its test uses TapOn with the full path. The name hides the base class's Tap, which takes a
  // screen point.
  void Tap(const std::string& control) { TapOn("Dialogue/Panel/" + control); }
};

TEST_F(RateMeTest, AsksAfterTheThirdExitAndAPositiveStarRatesByItself) {
  Boot("Map");
  // Swapped in after the boot, so that the store page is recorded here and not opened.
  auto& links = ReplaceService<LinkOpener, test::FakeLinkOpener>();
  EXPECT_EQ(PlayAndLeave(), "Map");
  EXPECT_EQ(PlayAndLeave(), "Map");
  EXPECT_EQ(PlayAndLeave(), "RateMeScene");
  EXPECT_TRUE(std::ranges::count(sounds, "rateme") == 1) << "the question is asked aloud";
  EXPECT_FALSE(Named("Dialogue/Panel/Words")->Get<Text>()->GetText().empty());

  // Five stars settle it without the confirm button, unlike the two stars in the next test.
  Tap("Stars/Five");
  EXPECT_TRUE(Arrives("Map")) << "a second later the review has its turn, and the game goes on";
  EXPECT_EQ(RateMeModule::CountOfPositiveReview(), 1);
  EXPECT_EQ(DataScript::Instance()->CountShowRateMe(), 1);
  ASSERT_EQ(links.opened.size(), 1) << "without the store's plug-in, its page opens";
  EXPECT_TRUE(links.opened[0].starts_with("market://details?id="));

  // The same wait and three more exits bring the question back in the next test. Here the sixth
  // exit leads to the map, so it is the positive rating that silences it.
  Play(66);
  for (int exit = 4; exit <= 6; ++exit) EXPECT_EQ(PlayAndLeave(), "Map") << "never again on this install";
}

TEST_F(RateMeTest, EachShowingHasOneOutcomeHoweverOftenItIsTapped) {
  Boot("Map");
  for (int exit = 1; exit <= 2; ++exit) PlayAndLeave();
  ASSERT_EQ(PlayAndLeave(), "RateMeScene");
  const auto confirm = Named("Dialogue/Panel/Rate")->Get<Graphic>();
  // The tint shows the state: partly transparent before a star is chosen, plain white after.
  EXPECT_LT(confirm->StateTint().a, 1.f) << "the confirm button looks asleep until a star is touched";
  Tap("Stars/Two");
  EXPECT_EQ(confirm->StateTint(), kWhite);
  // Two fingers on the confirm and the close button in one frame, and a third on the confirm a frame later.
  RateMeModule::OnRateButtonClicked();
  // Called directly, as taps could not reproduce two fingers in one frame. The first call wins:
  // one negative rating and no close is counted, and the late third press adds nothing.
  RateMeModule::OnDialogClosed();
  Step();
  RateMeModule::OnRateButtonClicked();
  EXPECT_TRUE(Arrives("Map"));
  EXPECT_EQ(RateMeModule::CountOfNegativeReview(), 1);
  EXPECT_EQ(RateMeModule::CountOfCloseDialog(), 0);
  EXPECT_EQ(Preferences::GetInt(RateMeModule::prefNegativeCountKey), 1);

  Play(66);
  EXPECT_EQ(PlayAndLeave(), "Map");
  EXPECT_EQ(PlayAndLeave(), "Map");
  ASSERT_EQ(PlayAndLeave(), "RateMeScene") << "the sixth exit asks again";
  Tap("Close");
  EXPECT_TRUE(Arrives("Map"));
  EXPECT_EQ(DataScript::Instance()->CountShowRateMe(), 2);
  Play(66);
  // The ninth exit would be the next to ask, as the third and sixth did, but two showings have
  // already been counted.
  for (int exit = 7; exit <= 9; ++exit) EXPECT_EQ(PlayAndLeave(), "Map") << "twice a run at most";
}

TEST_F(RateMeTest, OpenedWithoutAnOfferItsCloseLeadsToTheFirstScene) {
  Boot("Map");  // which is then this run's first scene
  // Enters the scene without the module having offered it, which is reported as an error. With no
  // exit to resume, closing goes to the scene the run began with.
  QEL::SceneManagement::SceneLoaderBase::SwitchToScene("RateMeScene");
  ASSERT_TRUE(Arrives("RateMeScene"));
  EXPECT_TRUE(TookError("You can't call transition to RateMeScene"));
  Play(1);
  Tap("Close");
  EXPECT_TRUE(Arrives("Map"));
  EXPECT_EQ(RateMeModule::CountOfCloseDialog(), 1);
}

TEST_F(RateMeTest, TheWordsComeInTheLanguageOrInEnglishAndAMissingLineIsEmpty) {
  // One line per language, with the words after a bar. The Russian line has no words, and the
  // result is then empty instead of borrowing the English ones.
  WriteContent("RateMeModuleRes/RateMeText.txt", "Russian\nEnglish|Rate us!\n");
  Boot("Map");
  EXPECT_EQ(RateMeModule::GetLocalisedText(), "Rate us!");
  QEL::LocalizationManager::SetLanguage(QEL::Language::Russian);
  EXPECT_EQ(RateMeModule::GetLocalisedText(), "");
}

TEST_F(RateMeTest, APanelClosedWithoutAStarHearsNoStarsOfTheNextShowing) {
  Boot("Map");
  // Taken before any showing, as other listeners may already exist. What matters is that the count
  // returns to this number.
  const int before = RateMeModule::OnStarClicked().Count();
  for (int exit = 1; exit <= 2; ++exit) PlayAndLeave();
  ASSERT_EQ(PlayAndLeave(), "RateMeScene");
  const Ref<Animator> firstStars = Named("Dialogue/Panel/Stars")->Get<Animator>();
  Tap("Close");
  ASSERT_TRUE(Arrives("Map"));
  // The reference turns false when its object is destroyed, so a panel that went on listening
  // would be holding stars that no longer exist.
  EXPECT_FALSE(firstStars) << "the first panel is gone with its scene";
  EXPECT_EQ(RateMeModule::OnStarClicked().Count(), before) << "and has stopped listening";

  Play(66);
  for (int exit = 4; exit <= 5; ++exit) PlayAndLeave();
  ASSERT_EQ(PlayAndLeave(), "RateMeScene");
  const Ref<Animator> stars = Named("Dialogue/Panel/Stars")->Get<Animator>();
  // The animator is the sign of a listening panel: it runs until a star is touched, and the panel
  // then switches it off.
  EXPECT_TRUE(stars->IsEnabled()) << "the stars beckon";
  Tap("Stars/Two");
  EXPECT_FALSE(stars->IsEnabled()) << "the panel on screen heard the star";
}

TEST_F(RateMeTest, LaidOverASceneItLastsAcrossScenesAndLeavesTheSceneAlone) {
  Boot("Map");
  const int before = RateMeModule::OnStarClicked().Count();
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
  EXPECT_EQ(RateMeModule::State(), RateMeModule::DialogState::ShowOverlayOnly);
  const Ref<Object> overlay = Named("RateMeCanvas");
  ASSERT_TRUE(overlay && overlay->IsActiveSelf());
  EXPECT_TRUE(std::ranges::count(sounds, "rateme") == 1) << "the question is asked aloud";
  QEL::SceneManagement::SceneLoaderBase::SwitchToScene("SandBoxScene");
  ASSERT_TRUE(Arrives("SandBoxScene"));
  // The overlay survives the change of scene below it, so it needs its own closing, checked next:
  // hidden, counted as closed, and the active scene left as it was.
  EXPECT_TRUE(overlay && overlay->IsActiveSelf()) << "it outlives the scene below";

  Play(1);
  TapOn("RateMeCanvas/Panel/Close");
  Play(1);
  EXPECT_FALSE(overlay->IsActiveSelf());
  EXPECT_EQ(Stage::ActiveScene(), "SandBoxScene") << "closing it changes no scene";
  EXPECT_EQ(RateMeModule::CountOfCloseDialog(), 1);
  EXPECT_EQ(RateMeModule::OnStarClicked().Count(), before) << "the hidden panel and its stars hear no stars";
  Play(61);
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
  // Closing only hid the overlay, and the next showing brings back the same object. Its panel
  // therefore has to start listening again, which the tap on a star confirms.
  EXPECT_EQ(Named("RateMeCanvas"), overlay) << "the one overlay comes again";
  Play(1);
  TapOn("RateMeCanvas/Panel/Stars/Two");
  EXPECT_FALSE(Named("RateMeCanvas/Panel/Stars")->Get<Animator>()->IsEnabled()) << "its panel heard the star";
}

TEST_F(RateMeTest, TheVoiceComesInTheLanguageOrInEnglish) {
  std::string settings = ReadWholeFile(Content().Find("ProjectSettings", ".yaml")->path);
  // Adds German to the languages, which has no voice of its own. The 39 is the length of the text
  // being replaced; if that text isn't found, replace throws and the test fails here. The settings
  // are written before the boot so that the run starts with them.
  settings.replace(settings.find("available_languages: [English, Russian]"), 39,
                   "available_languages: [English, Russian, German]");
  WriteContent("ProjectSettings.yaml", settings);
  Boot("Map");
  QEL::LocalizationManager::SetLanguage(QEL::Language::Russian);
  EXPECT_EQ(RateMeModule::GetLocalisedAudio()->Name(), "rateme");
  QEL::LocalizationManager::SetLanguage(QEL::Language::German);
  // The German voice isn't found, so the module logs an error and hands back the English clip
  // itself, compared here with the one loaded by its path.
  const auto clip = RateMeModule::GetLocalisedAudio();
  EXPECT_TRUE(TookError("Sound rateme_German not found in Sounds/MultiLanguage/German/ directory."));
  EXPECT_EQ(clip, Resources::Find<SoundClip>("Sounds/MultiLanguage/English/rateme"));
}

}  // namespace
}  // namespace Game
