/*
 * Boots the dressing scene in a simulated game and drives it by taps and played time, then reads
 * stage objects, stored preferences and the log of started sounds. A helper marks the guided tour
 * as done, so that tests other than the tour's own can reach the wardrobe directly. Played time
 * matters throughout: taps with no time between them test interruption, while a tap followed by a
 * wait tests the settled result. The window size is a fixture field that is read during
 * configuration, so a test changes it before it boots.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/game_test.h"

namespace Game {
namespace {

using namespace engine;

class DressUpTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The OK button leads to the map, so an empty scene stands in for it and arrival can be
    // checked without running the real one.
    WriteContent("Map.scene.yaml", "objects: []");
  }

  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    options.size = screen;
  }

  void OpenAfterTheTour() {
    // A stored 1 keeps the tour's finger away. Without it the scene would accept only the tour's
    // own presses, and taps on other buttons would be ignored.
    Preferences::SetInt("dressHint", 1);
    BootInto("DressUp");
    Play(1);
  }

  /// Taps it, and waits for the wardrobe to roll back in.
  void Choose(std::string_view button) {
    TapOn(button);
    Play(0.8f);
  }

  static std::string Worn(std::string_view who, std::string_view slot) {
    return Named(who)->Get<SkeletonAnimation>()->AttachmentIn(slot);
  }
  static std::string_view FirstIcon() { return Named("Piece1/Icon")->Get<Image>()->GetPicture()->ShortName(); }
  // OkPlace marks where the button rests when it is offered, so the distance is near zero when
  // shown and large while it waits elsewhere. Anything under 1 counts as shown, which tolerates
  // the end of its spring.
  static float OkFromPlace() { return glm::distance(Named("Ok")->Position(), Named("OkPlace")->Position()); }
  static bool IsOkShown() { return OkFromPlace() < 1; }
  /// A round button as much as is drawn of it, without its glow.
  static Rect PlateOnScreen(std::string_view button) {
    // The rectangle is dereferenced unchecked, so the name must belong to an element that has one
    // on screen.
    const Rect rect = *ElementScreenRect(*Named(button));
    return Rect::Around(rect.Centre(), rect.Size() * 0.8f);
  }
  // The sound log grows over the whole test, so callers compare running totals: 1 after the first
  // reaction, 2 after the second.
  auto JoyLines() const {
    return std::ranges::count_if(sounds, [](const std::string& name) { return name.starts_with("ep-"); });
  }

  Vec2 screen{1280, 720};
};

// At each stop three wrong buttons are tried first, and the finger must still point at the stop
// and OK stay hidden. The stops explain the stored values: Hats then Piece3 gives Nombo cap3, and
// OrvikFace, Swimsuits, Piece3 gives Orvik Body3. OK is not tapped before these are read, so the
// picks are stored without it.
TEST_F(DressUpTest, TheTourTakesOnlyItsOwnFivePressesAndComesOnce) {
  BootInto("DressUp");
  for (const char* stop : {"Hats", "Piece3", "OrvikFace", "Swimsuits", "Piece3"}) {
    for (const char* other : {"Shoes", "FatherFace", "Piece6"}) Choose(other);
    ASSERT_TRUE(Stage::Find("TourFinger")) << stop;
    EXPECT_THAT(Named("TourFinger")->Position(), test::IsNear(Named(stop)->Position(), 1)) << stop;
    EXPECT_FALSE(IsOkShown());
    Choose(stop);
  }
  Play(2);
  EXPECT_TRUE(IsOkShown());
  EXPECT_EQ(Preferences::GetString("Nombocap"), "cap3");
  EXPECT_EQ(Preferences::GetString("OrvikBody"), "Body3");

  // The second boot keeps the preferences of the first, so the tour stays away. OK now waits for a
  // pick.
  BootInto("DressUp");
  Play(3);
  EXPECT_FALSE(Stage::Find("TourFinger"));
  EXPECT_EQ(FirstIcon(), "nombo-Body1");
  EXPECT_FALSE(IsOkShown());
  TapOn("Piece2");
  Play(2.1f);
  EXPECT_TRUE(IsOkShown());
}

TEST_F(DressUpTest, EachFaceBringsItsOwnOtterAndClothes) {
  OpenAfterTheTour();
  const std::vector<std::pair<std::string, std::string>> family = {
      {"Father", "dad-Body1"}, {"Mother", "mother-Body1"}, {"Orvik", "Orvik-Body1"}, {"Nombo", "nombo-Body1"}};
  for (const auto& [who, icon] : family) {
    Choose(who + "Face");
    EXPECT_EQ(FirstIcon(), icon);
    // Checks the whole family after each tap, so a figure left standing from the face before would
    // fail.
    for (const auto& other : family) EXPECT_EQ(Named(other.first)->IsActiveSelf(), other.first == who) << who;
  }
}

TEST_F(DressUpTest, AnotherFaceBringsWhatWasOnItsWayAtOnce) {
  OpenAfterTheTour();
  TapOn("Piece2");  // the OK button springs in
  TapOn("Hats");
  Play(0.1f);
  // Confirms that the Hats button is still growing. Had it already reached 1.2, the check after
  // the next tap would prove nothing about cutting the motion short.
  ASSERT_LT(Named("Hats")->LocalScale().x, 1.15f);

  TapOn("FatherFace");
  EXPECT_FLOAT_EQ(Named("Hats")->LocalScale().x, 1.2f);
  EXPECT_FLOAT_EQ(Named("Swimsuits")->LocalScale().x, 1);
  // Keeps the largest distance over 30 frames, half a second, because a single reading at the end
  // would miss a button that sprang away and came back.
  float okWobble = 0;
  for (int frame = 0; frame < 30; ++frame) {
    okWobble = std::max(okWobble, OkFromPlace());
    Play(1 / 60.f);
  }
  EXPECT_LT(okWobble, 0.01f);
  Play(0.8f);
  // The chosen category outlasts the change of face: Hats was tapped for Nombo, and the father's
  // caps appear.
  EXPECT_EQ(FirstIcon(), "dad-cap1");
}

TEST_F(DressUpTest, TheButtonsCoverNeitherTheTentNorTheMirrorNorTheCabinOnAnyScreen) {
  const auto onScreen = [](std::string_view path) {
    return Camera::Main()->ToScreen().Bounds(Named(path)->Get<SpriteRenderer>()->Bounds());
  };
  // The shapes run from 4:3 to 21:9. Each one needs its own boot after the size is set.
  for (const Vec2& shape : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720), Vec2(2520, 1080)}) {
    screen = shape;
    OpenAfterTheTour();
    const Rect mirror = onScreen("Tent/Mirror");
    // A mirror outside the screen would overlap no button, and the checks below would pass for
    // nothing.
    EXPECT_TRUE(Rect({0, 0}, screen).Contains(mirror.Centre())) << screen.x;
    for (const char* button : {"Hats", "Swimsuits", "Shoes"}) {
      EXPECT_FALSE(PlateOnScreen(button).Overlaps(mirror)) << button << " at " << screen.x;
      EXPECT_FALSE(PlateOnScreen(button).Overlaps(onScreen("Tent/RightCurtain"))) << button << " at " << screen.x;
    }
    EXPECT_FALSE(ElementScreenRect(*Named("Wardrobe"))->Overlaps(mirror)) << screen.x;
    for (const char* face : {"NomboFace", "OrvikFace", "MotherFace", "FatherFace"}) {
      EXPECT_FALSE(PlateOnScreen(face).Overlaps(onScreen("Tent/LeftCurtain"))) << face << " at " << screen.x;
      EXPECT_FALSE(PlateOnScreen(face).Overlaps(onScreen("Cabin"))) << face << " at " << screen.x;
    }
  }
}

TEST_F(DressUpTest, OkStoresChoicesAndDefaultsWhichAreWornAfterARestart) {
  // Stored before the scene opens, yet the father is expected in cap1 after the restart, not cap5.
  Preferences::SetString("NomboPapacap", "cap5");
  OpenAfterTheTour();
  Choose("Shoes");
  Choose("Piece4");
  EXPECT_EQ(Worn("Nombo", "sneakers2"), "sneakerR4");
  Play(2);
  // The second tap lands while the first is already leading away, and must not disturb the
  // arrival.
  TapOn("Ok");
  TapOn("Ok");
  ASSERT_TRUE(Arrives("Map"));

  BootInto("MainMenu");
  // No swimsuit was picked, so this value can only be the default that was stored along with the
  // choices. The shoes show in slot sneakers2 in the wardrobe but in slot sneakers in the menu.
  EXPECT_EQ(Preferences::GetString("NomboBody"), "Body1");
  EXPECT_EQ(Worn("Nombo", "sneakers"), "sneakerR4");
  EXPECT_EQ(Worn("Father", "cap"), "cap1");
}

TEST_F(DressUpTest, QuickPicksShareOneReactionAndLeavingTheStageDoesNotLoseTheNext) {
  OpenAfterTheTour();
  // No time passes between the taps, so the last one decides what is worn while only one spoken
  // line starts.
  for (const char* piece : {"Piece2", "Piece3", "Piece6"}) TapOn(piece);
  EXPECT_EQ(Worn("Nombo", "Body"), "Body6");
  EXPECT_EQ(JoyLines(), 1);

  // Nombo leaves the stage and returns before the next pick, which must bring a second line.
  Choose("OrvikFace");
  Play(1);
  Choose("NomboFace");
  TapOn("Piece1");
  EXPECT_EQ(JoyLines(), 2);
}

TEST_F(DressUpTest, TheFirstPickAfterTheStoryCutsTheWelcomeShortForTheJoy) {
  Preferences::SetInt("dressHint", 1);
  // Starts on an empty stage so that the flag is set before the dressing scene opens and greets
  // the child.
  BootWith("[]");
  DataScript::Ensure()->mapAfterCutScene = true;
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::DressUp);
  ASSERT_TRUE(Arrives("DressUp"));
  Play(1);  // the wardrobe rolls in
  ASSERT_TRUE(QEL::AudioController::IsSoundPlaying("vk-69"));

  TapOn("Piece2");
  EXPECT_EQ(JoyLines(), 1);
  // The joy starts with the tap, while the welcome gets up to 0.3 seconds to end.
  Play(0.3f);
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("vk-69"));
}

}  // namespace
}  // namespace Game
