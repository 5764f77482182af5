/*
 * Follows the main menu from the splash film to the story, with its settings, quit question and
 * banner on the way, and tries the pop-in play button on a small stage written inline. Most tests
 * open the menu through one helper that also supplies an empty story scene to arrive in. The
 * timings are part of what is tested: several checks fall just before or just after a change is
 * due. Opening the menu a second time within a test acts as a restart and shows what was
 * remembered.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/video/video_player.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/flow/menu/play_button.h"
#include "game/game_test.h"

namespace Game {
namespace {

using namespace engine;
using QEL::AudioController;

class MenuTest : public test::GameTest {
 protected:
  /// Boots into the menu, and waits for the button to land.
  void Open() {
    WriteContent("StartVideo.scene.yaml", "objects: []");
    BootInto("MainMenu");
    Play(2);
  }
};

TEST_F(MenuTest, TheButtonLandsAndLeadsToTheStoryOnce) {
  Open();
  EXPECT_THAT(Named("Play")->Position(), test::IsNear({0, -1.8f}));
  EXPECT_TRUE(AudioController::IsSoundPlaying("fx-10"));
  EXPECT_TRUE(DataScript::Instance()->isMenu);

  TapOn("Play");
  TapOn("Play");
  // Loading must not have begun 1.8 seconds after the tap. By 2.1 seconds the landing sound has
  // ended, and the single fx-5 shows that the second tap was ignored.
  Play(1.8f);
  EXPECT_FALSE(QEL::SceneLoaderBase::IsLoadingLevel());
  Play(0.3f);
  EXPECT_FALSE(AudioController::IsSoundPlaying("fx-10"));
  EXPECT_TRUE(Arrives("StartVideo"));
  EXPECT_EQ(std::ranges::count(sounds, "fx-5"), 1);
}

TEST_F(MenuTest, TheSettingsHoldTheButtonAndAreRemembered) {
  Open();
  TapOn("Cog");
  Play(0.5f);
  // The button's animator stands still while the settings are open. The tap on Play further down,
  // after closing them, shows that the button works again.
  EXPECT_FALSE(Named("Play")->Get<Animator>()->IsEnabled());
  TapOn("Sound");
  TapOn("Present");
  Play(0.5f);
  TapOn("Russian");
  Play(1);
  TapOn("Close");
  Play(0.5f);
  TapOn("Play");
  EXPECT_TRUE(Arrives("StartVideo"));

  // A fresh boot, so the muted sound and the Russian title can only come from stored settings.
  Open();
  TapOn("Cog");
  Play(0.5f);
  EXPECT_TRUE(AudioController::IsMuted());
  EXPECT_EQ(ElementText(*Named("Ribbon/Title")), "Настройки");
}

TEST_F(MenuTest, TheQuitQuestionDoesNotFollowTheChildIntoTheStory) {
  Open();
  TapOn("Play");
  // Pressed during the pause between the tap on Play and the start of loading, so the question
  // opens while the story is already on its way.
  Strike(Key::Escape);
  Play(0.5f);
  EXPECT_TRUE(Stage::Find("Accept"));
  ASSERT_TRUE(Arrives("StartVideo"));
  Play(1);
  EXPECT_FALSE(Stage::Find("Accept"));
}

TEST_F(MenuTest, TheSplashShowsItsFilmThenEachStillForTwoSeconds) {
  BootInto("SplashScene");
  const auto film = Named("Film")->Get<VideoPlayer>();
  const auto still = Named("Still")->Get<SpriteRenderer>();
  const auto curtain = Named("Curtain")->Get<SpriteRenderer>();
  // Waits for the film to start first. A film that hasn't begun isn't playing either, so the wait
  // for its end would succeed at once.
  ASSERT_TRUE(PlayUntil([&] { return film->IsPlaying(); }, 1));
  ASSERT_TRUE(PlayUntil([&] { return !film->IsPlaying(); }, 10));
  EXPECT_FALSE(still->GetPicture());

  // Counted from the film's end, the checks fall at 1.8 seconds for the paw, 3.8 for the logo and
  // 4.45 for the closed curtain. Each still has given way about two seconds after it came.
  Play(1.8f);
  EXPECT_EQ(still->GetPicture()->ShortName(), "paw");
  EXPECT_EQ(curtain->GetColor().a, 0);
  Play(2);
  EXPECT_EQ(still->GetPicture()->ShortName(), "logo");
  Play(0.65f);
  EXPECT_EQ(curtain->GetColor().a, 1);
  EXPECT_TRUE(Arrives("MainMenu"));
}

TEST_F(MenuTest, OnAPhoneTheSettingsCoverTheBannerWhileOpen) {
  // Has to precede Open, because the platform is settled when the game boots.
  platform = Platform::Android;
  Open();
  ShowBannersOfOurOwnNetwork();
  Play(5);
  // Looks the banner up afresh on every call, so one that is gone and one that is merely hidden
  // both count as not shown.
  const auto bannerUp = [] {
    const Ref<Object> banner = Stage::Find("LocalBanner/Banner");
    return banner && banner->IsActiveInHierarchy();
  };
  ASSERT_TRUE(bannerUp()) << "the menu shows a banner";
  TapOn("Cog");
  Play(0.5f);
  EXPECT_FALSE(bannerUp()) << "the settings, with their links for grown-ups, cover it";
  TapOn("Close");
  Play(1);
  EXPECT_TRUE(bannerUp());
}

TEST_F(MenuTest, APlayButtonPopsInAndWearsTheGoldMarkOnlyOnAGoldGame) {
  WriteContent("Map.scene.yaml", "objects: []");
  BootWith(R"([{name: Camera, tag: MainCamera, Camera: {size: 5}},
    {name: Pop, scale: 2, Game.PlayButton: {splesh: Gold}, children: [{name: Gold, active: false}]},
    {name: Skip, at: [3, 0], BoxCollider: {size: 2}, Game.PlayScript: }])");
  const Ref<PlayButton> button = PlayButton::Instance();
  ASSERT_TRUE(button);
  // The target is the object's own scale, 2, not 1. At 0.25 seconds it is still growing, and at
  // 0.55 it must be exactly there.
  Play(0.25f);
  EXPECT_LT(button->GetObject().LocalScale().x, 2);
  Play(0.3f);
  EXPECT_EQ(button->GetObject().LocalScale(), Vec2(2));
  EXPECT_FALSE(Named("Gold")->IsActiveSelf());

  button->IsGoldGame = true;
  Step();
  EXPECT_TRUE(Named("Gold")->IsActiveSelf()) << "the mark follows the game from frame to frame";

  // Tapping the collider runs the script on Skip, which has to clear this flag as well as lead to
  // the map.
  DataScript::Ensure()->m_isNewMap = true;
  TapOn("Skip");
  EXPECT_FALSE(DataScript::Instance()->m_isNewMap);
  EXPECT_TRUE(Arrives("Map"));
}

}  // namespace
}  // namespace Game
