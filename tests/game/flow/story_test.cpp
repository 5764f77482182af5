/*
 * Plays the real story scene and checks which sub-scenes are shown, which voices are heard and
 * where the camera stands, on the way in from the menu and on later returns. The fixture boots
 * into an empty scene, and EnterFromMenu or Return then switches to the story; the two differ only
 * in the isMenu flag. WatchToKiosk gathers the sub-scenes by sampling Shown, while Voices filters
 * the sounds recorded since the last Return. The last test drags a small map of its own instead.
 */
#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/flow/story/movie_controller.h"
#include "game/game_test.h"

namespace StartVideo {
namespace {

using namespace engine;
using QEL::AudioController;
using QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel;
using test::IsNear;
using testing::AnyOf;
using testing::ElementsAre;
using Names = std::vector<std::string>;

/// The real story, with an empty scene in place of dress-up.
class TheStory : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WriteContent("DressUp.scene.yaml", "objects: []");
    BootWith("[]");
  }

  void EnterFromMenu() {
    Store().isMenu = true;
    Return();
  }

  void Return() {
    QEL::SceneLoader::SwitchToScene(QEL::Scenes::StartVideo);
    // Cleared before the wait rather than after it, so that a voice that starts while the
    // transition still runs is counted.
    sounds.clear();
    ASSERT_TRUE(Arrives("StartVideo"));
  }

  /// Plays up to the kiosk, and answers the sub-scenes that came before it.
  Names WatchToKiosk() {
    Names seen;
    EXPECT_TRUE(PlayUntil([&] {
      const std::string shown = Shown();
      if (shown == "Scene3") return !IsLoadingLevel();
      // Repeats in a row are dropped. Two sub-scenes active at once would enter as one joined
      // name, such as Scene4Scene5, and so fail the exact lists in the tests.
      if (seen.empty() || seen.back() != shown) seen.push_back(shown);
      return false;
    }));
    return seen;
  }

  /// The active sub-scenes' names, joined.
  static std::string Shown() {
    std::string shown;
    for (const char* name : {"Scene1", "Scene2", "Scene3", "Scene4", "Scene5", "Scene5_2", "Scene6"}) {
      // Find comes first because sub-scenes leave the stage once the story is past them.
      if (Stage::Find(name, Search::All) && Named(name)->IsActiveSelf()) shown += name;
    }
    return shown;
  }

  Names Voices() const {
    Names voices = sounds;
    // Keeps the order in which the voices started: n-47 stays, while fx-7 matches no speaker and
    // goes.
    std::erase_if(voices, [](const std::string& name) {
      return std::ranges::none_of(Names{"n-", "dv-", "mv-", "vk-", "ow-"},
                                  [&](const std::string& speaker) { return name.starts_with(speaker); });
    });
    return voices;
  }

  static Game::DataScript& Store() { return *Game::DataScript::Instance(); }
};

TEST_F(TheStory, TellsTheMorningAndDrivesToTheKiosk) {
  // Starting from 4 tells a count that is set to 10 from one that has 10 added, which would be 14.
  Store().goldTicketsCount = 4;
  EnterFromMenu();
  EXPECT_EQ(Store().goldTicketsCount, 10);
  EXPECT_EQ(Store().silverTicketsCount, 10);
  EXPECT_FALSE(Store().isMenu);

  ASSERT_TRUE(PlayUntil([] { return AudioController::IsSoundPlaying("fx-7"); }));
  // Only the kiosk follows the drive, so the morning and the way home are gone.
  for (const char* name : {"Scene1", "Scene4", "Scene5", "Scene5_2", "Scene6"}) {
    EXPECT_EQ(Stage::Find(name, Search::All), nullptr) << name;
  }
  EXPECT_NEAR(Named("Scene2/Mover")->Position().x, -30, 0.01f);
  EXPECT_NEAR(Camera::Main()->Size(), 7.5f, 0.02f);
  EXPECT_THAT(Camera::Main()->GetObject().Position(), IsNear(Named("Scene2/Mover/View")->Position(), 0.2f));
  EXPECT_FALSE(AudioController::IsSoundPlaying("fx-6") || AudioController::IsSoundPlaying("fx-11"));

  EXPECT_THAT(WatchToKiosk(), ElementsAre("Scene2"));
  // The voices reach back to the entry from the menu, so n-47 is among them although WatchToKiosk
  // began to look only during the drive.
  EXPECT_THAT(Voices(), ElementsAre("n-47", "dv-8", "ow-6", "vk-6", "mv-1", "dv-10", "n-49"));
  EXPECT_FALSE(MovieController::IsFastCutScene());
}

TEST_F(TheStory, DrivesHomeOnceAndTakesTurnsWithTheTalks) {
  Return();
  // Held weakly, since a strong reference here would keep the atlas alive and the check for its
  // release could not pass.
  const std::weak_ptr<const Atlas> rooms = Resources::Find<Atlas>("story/rooms");
  ASSERT_FALSE(rooms.expired());
  EXPECT_THAT(WatchToKiosk(), ElementsAre("Scene6", "Scene4", "Scene5_2"));
  // What came before the kiosk is gone, and with it the memory of its pictures; the kiosk and its backdrop stay.
  Step();
  for (const char* name : {"Scene1", "Scene2", "Scene4", "Scene5", "Scene5_2", "Scene6"}) {
    EXPECT_EQ(Stage::Find(name, Search::All), nullptr) << name;
  }
  EXPECT_TRUE(rooms.expired());
  EXPECT_TRUE(Named("Outdoors")->IsActiveSelf() && Named("Outdoors/Kiosk/Scene3")->IsActiveSelf());
  // Where AnyOf stands, one of several lines may be spoken, so the test fixes the speaker and the
  // place in the order, not the line.
  EXPECT_THAT(Voices(), ElementsAre(AnyOf("vk-7", "vk-8", "vk-9"), AnyOf("vk-10", "vk-11", "vk-12"), "dv-15",
                                    AnyOf("dv-16", "dv-17", "dv-18"), "vk-6", "ow-6", "dv-10"));
  Return();
  // Scene4 belongs to the first return alone; after it the second return shows Scene5, and the
  // third Scene5_2 again.
  EXPECT_THAT(WatchToKiosk(), ElementsAre("Scene6", "Scene5"));

  Return();
  ASSERT_TRUE(PlayUntil([] { return Shown() == "Scene5_2"; }, 10));
  EXPECT_EQ(Camera::Main()->Size(), 5);
  EXPECT_THAT(Camera::Main()->GetObject().Position(), IsNear({0, 1}));
  EXPECT_FALSE(Named("Outdoors")->IsActiveSelf());
}

TEST_F(TheStory, SkipFallsSilentAndReachesDressUpFromAnyMoment) {
  const auto sounding = [](const char* name) { return [name] { return AudioController::IsSoundPlaying(name); }; };
  // During a fade the old sub-scene is still the active one, so the loading flag is what tells the
  // fade from the scene itself.
  const auto fadingFrom = [](const char* scene) { return [scene] { return Shown() == scene && IsLoadingLevel(); }; };
  const struct {
    const char* moment;
    bool fromMenu;
    std::function<bool()> reached;
  } skips[] = {
      {"the narration", true, sounding("n-47")},
      {"the father's steps", true, sounding("fx-11")},
      {"the fade to the drive", true, fadingFrom("Scene1")},
      {"the drive", true, sounding("fx-6")},
      {"the walk out", false, [] { return Shown() == "Scene6"; }},
      {"the fade to home", false, fadingFrom("Scene6")},
      {"the drive back", false, sounding("dv-15")},
      {"the fade to the kiosk", false, fadingFrom("Scene5_2")},
  };
  for (const auto& skip : skips) {
    SCOPED_TRACE(skip.moment);
    // A fresh boot for each moment, so that the progress made in one case cannot change the route
    // of the next.
    BootWith("[]");
    skip.fromMenu ? EnterFromMenu() : Return();
    ASSERT_TRUE(PlayUntil(skip.reached));
    // Taken before the skip: these voices must fall silent at once, and the same list on arrival
    // shows that no other voice started afterwards.
    const Names spoken = Voices();
    MovieController::Instance()->SkipVideo();
    for (const std::string& voice : spoken) EXPECT_FALSE(AudioController::IsSoundPlaying(voice)) << voice;
    EXPECT_FALSE(AudioController::IsSoundPlaying("fx-6") || AudioController::IsSoundPlaying("fx-11"));

    ASSERT_TRUE(Arrives("DressUp"));
    EXPECT_EQ(Voices(), spoken);
    EXPECT_FALSE(Store().m_isNewMap || Store().mapAfterCutScene);
  }
}

TEST_F(TheStory, LeavesOutTheDriveBackAfterTheSkipButton) {
  EnterFromMenu();
  Play(1);
  TapOn("Skip");
  ASSERT_TRUE(Arrives("DressUp"));
  Return();
  // The first return without a skip goes Scene6, Scene4, Scene5_2; here Scene4 is missing.
  EXPECT_THAT(WatchToKiosk(), ElementsAre("Scene6", "Scene5_2"));
}

TEST_F(TheStory, DraggedMapFollowsTheFingerUpToItsBorders) {
  BootWith(R"([{name: Camera, Camera: {size: 5}}, {name: Left, at: [-1, 0]}, {name: Right, at: [3, 0]},
               {name: Land, at: [0, 2], StartVideo.MoveMapScript: {leftBorder: Left, rightBorder: Right}}])");
  // Offsets are in world units, turned into screen points for the finger. The map is not put back
  // between drags, so each one starts where the last ended.
  const auto dragBy = [this](Vec2 offset) {
    Press(Camera::Main()->WorldToScreen({0, 0}));
    MoveTo(Camera::Main()->WorldToScreen(offset));
    Release();
    return Named("Land")->Position();
  };
  // Only x follows the finger: 0 + 2 = 2, and y stays 2. Next, 2 + 2 = 4 stops at the right
  // border, 3; then 3 - 6 = -3 stops at the left border, -1.
  EXPECT_THAT(dragBy({2, 1}), IsNear({2, 2}));
  EXPECT_THAT(dragBy({2, 0}), IsNear({3, 2}));
  EXPECT_THAT(dragBy({-6, 0}), IsNear({-1, 2}));
}

}  // namespace
}  // namespace StartVideo
