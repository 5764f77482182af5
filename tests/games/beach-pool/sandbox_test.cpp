/*
 * Plays the sandbox game, in which a wanted toy has to be tapped among fifteen spots, and checks
 * rounds, counter, hint finger, replay and finish. The fixture only boots the scene, so the intro
 * is still running when a test body begins; tests that need taps to count call AwaitPlay first. A
 * tap on the wanted spot counts the round and picks the next toy soon after, while the toy's
 * flight and the counter follow later, so tests wait for different lengths depending on what they
 * check.
 */
#include <map>
#include <numeric>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/data_script.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/sandbox/module.h"
#include "games/beach-pool/sandbox/sand_box_controller.h"
#include "playtest/sight.h"

namespace {

using namespace engine;
using namespace SandBox;

/// From the tap to the toy's landing, and the flash that takes the spot away.
constexpr float kLongerThanADigUp = SandBoxController::kFlightSeconds + 0.6f;

class Sandbox : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    SandBox::Register(registry);
  }

  void SetUp() override {
    GameTest::SetUp();
    BootInto("SandBoxScene");
  }

  static SandBoxController& Box() { return *SandBoxController::Instance(); }
  static std::string Counter() { return Named("Hud/Counter/Count")->Get<Text>()->GetText(); }
  static bool IsFinished() { return Game::FinishController::Instance()->IsFinishing(); }
  static bool FingerShown() { return Game::TutorialScript::Instance()->IsShown(); }

  void AwaitPlay() {
    ASSERT_TRUE(PlayUntil([] { return Box().IsPlaying(); }));
  }

  void TapSpot(const Ref<Number>& spot) { Tap(playtest::OnScreen(spot->GetObject().Position())); }
  void TapWanted() { TapSpot(Box().SpotOf(Box().WantedKind())); }
  // Gives nullptr once no other spot is left in the sand, and TapSpot dereferences what it gets,
  // so call this only while unwanted toys remain.
  Ref<Number> AnUnwantedSpot() const {
    for (const auto& spot : Box().Spots()) {
      if (spot->value != Box().WantedKind() && spot->GetObject().IsActiveSelf()) return spot;
    }
    return nullptr;
  }

  int TimesHeard(std::string_view name) const { return static_cast<int>(std::ranges::count(sounds, name)); }
};

// The children watch from the bottom corners, where only their feet may go below the screen's edge.
TEST_F(Sandbox, TheToysTheSandAndTheChildrenFitEveryShapeOfScreen) {
  OnEveryShape("SandBoxScene", [](Vec2 shape) {
    const Rect view = Camera::Main()->View();
    const std::string at = fmt::format(" at {}x{}", shape.x, shape.y);
    for (const auto& spot : SandBoxController::Instance()->Spots()) {
      const Rect seen = spot->GetObject().Get<Renderer>()->Bounds();
      EXPECT_TRUE(view.Contains(seen.min) && view.Contains(seen.max)) << spot->GetObject().Name() << at;
    }
    // The sand has to reach the lower edge or go below it, which is why its bottom may be outside
    // the view, unlike the spots.
    EXPECT_LE(Named("Sand")->Get<Renderer>()->Bounds().min.y, view.min.y) << "the sand stops short" << at;
    for (const auto* child : {"Orvik", "Nombo"}) {
      const Rect seen = Named(child)->Get<Renderer>()->Bounds();
      EXPECT_TRUE(seen.min.x >= view.min.x && seen.max.x <= view.max.x) << child << " is cut" << at;
    }
  });
}

TEST_F(Sandbox, LaysFifteenDifferentToysFiveInEachViewAndAsksForOne) {
  std::vector<int> kinds;
  std::map<std::string, int> views;
  for (const auto& spot : Box().Spots()) {
    kinds.push_back(spot->value);
    const std::string& name = spot->GetObject().Get<SpriteRenderer>()->GetPicture()->Name();
    // A picture name with neither suffix counts as a full view, so a misspelt suffix would show up
    // as more than five full ones.
    ++views[name.ends_with("-half") ? "half" : name.ends_with("-buried") ? "buried" : "full"];
    EXPECT_LE(std::abs(spot->GetObject().LocalRotation()), SandBoxController::kMaxTilt);
  }
  std::ranges::sort(kinds);
  std::vector<int> everyKind(SandBoxController::kSpots);
  std::iota(everyKind.begin(), everyKind.end(), 0);
  // Sorted kinds equal to 0 up to kSpots - 1 prove in one comparison that no kind is missing and
  // none appears twice.
  EXPECT_EQ(kinds, everyKind);
  EXPECT_EQ(views, (std::map<std::string, int>{{"full", 5}, {"half", 5}, {"buried", 5}}));

  EXPECT_EQ(Counter(), "00/15");
  EXPECT_FALSE(Box().IsPlaying()) << "the intro is heard first";
  const int wanted = Box().WantedKind();
  ASSERT_GE(wanted, 0);
  // One kind has already been drawn as the wanted one, so with seven toys to find, six are left to
  // ask for.
  EXPECT_EQ(Box().KindsToAsk(), SandBoxController::kWantedToys - 1);
  int shown = 0;
  for (const auto& picture : Named("Hud/Board")->Children()) {
    if (picture->IsActiveSelf()) ++shown;
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(Sandbox, AWrongSpotAndAFoundOneTappedAgainChangeNothing) {
  AwaitPlay();
  const int wanted = Box().WantedKind();
  TapSpot(AnUnwantedSpot());
  Play(0.3f);
  EXPECT_EQ(Box().CountRounds(), 0);
  EXPECT_EQ(Box().WantedKind(), wanted);
  EXPECT_EQ(TimesHeard("fx-13"), 0);

  const auto found = Box().SpotOf(wanted);
  TapSpot(found);
  Step();
  // The second tap comes a frame after the first, while the spot is still in the sand, and must
  // not count as another find.
  TapSpot(found);
  Play(0.3f);
  EXPECT_EQ(Box().CountRounds(), 1);
  EXPECT_EQ(TimesHeard("fx-13"), 1);
  EXPECT_NE(Box().WantedKind(), wanted);

  // The find counted at once, but the spot's removal and the counter are checked only after the
  // flight and the flash.
  Play(kLongerThanADigUp);
  EXPECT_FALSE(found->GetObject().IsActiveSelf()) << "a dug-up toy leaves the sand";
  EXPECT_EQ(Counter(), "01/15");
  EXPECT_EQ(TimesHeard("fx-8"), 1);
}

TEST_F(Sandbox, TheFingerShowsOnTheFirstGameAndFiveSecondsAfterEachFind) {
  AwaitPlay();
  // In a first game the finger comes within a second of the start of play, without the wait that
  // follows a find.
  ASSERT_TRUE(PlayUntil(FingerShown, 1));
  TapWanted();
  Step();
  EXPECT_FALSE(FingerShown());
  EXPECT_TRUE(Game::DataScript::Instance()->isSandBoxTutorial);
  EXPECT_EQ(TimesHeard("n-68"), 1);

  // The two waits close in on the moment of the hint: for a hint at 5 seconds, the finger is still
  // hidden at about 4.8 and shown at about 5.2.
  Play(SandBoxController::kHintSeconds - 0.2f);
  EXPECT_FALSE(FingerShown());
  Play(0.4f);
  EXPECT_TRUE(FingerShown());

  TapWanted();
  Step();
  EXPECT_FALSE(FingerShown());
  EXPECT_EQ(TimesHeard("n-68"), 1) << "praise for the first find only";
}

TEST_F(Sandbox, AFoundToyIsShownOnceFlyingDownToItsSpot) {
  AwaitPlay();
  const auto spot = Box().SpotOf(Box().WantedKind());
  const auto lying = spot->GetObject().Get<SpriteRenderer>()->GetPicture();
  TapWanted();
  // Halfway through the flight the spot must still have its old picture, since the flying copy
  // already shows the toy.
  Play(SandBoxController::kFlightSeconds / 2);
  EXPECT_EQ(spot->GetObject().Get<SpriteRenderer>()->GetPicture(), lying) << "the spot showed the toy as well";
  EXPECT_TRUE(Named("FlyingToy"));
}

TEST_F(Sandbox, TheReplayButtonLaysTheToysAfreshAndClearsThoseInFlight) {
  Play(1);
  TapOn("Hud/Replay");  // during the intro: its end starts the game
  TapWanted();
  Play(0.3f);
  EXPECT_EQ(Box().CountRounds(), 0) << "the replay let play begin before the intro was over";

  AwaitPlay();
  ASSERT_TRUE(PlayUntil(FingerShown, 1));
  TapOn("Hud/Replay");
  Step();
  EXPECT_TRUE(FingerShown()) << "a first game begun afresh lost its hint";
  for (int find = 0; find < 3; ++find) {
    TapWanted();
    // Taps come half a flight apart, so at the replay the first toy has landed while the third is
    // only about halfway down.
    Play(SandBoxController::kFlightSeconds / 2);
  }
  TapOn("Hud/Replay");
  Step();
  EXPECT_FALSE(Stage::Find("FlyingToy", Search::All)) << "a toy of the game left behind is still in flight";
  EXPECT_EQ(Counter(), "00/15");
  EXPECT_EQ(Box().CountRounds(), 0);
  for (const auto& spot : Box().Spots()) EXPECT_TRUE(spot->GetObject().IsActiveSelf());

  // A whole game is played after the replay. Had an earlier find been carried over, the counter
  // would not end at exactly 07.
  for (int find = 0; find < SandBoxController::kWantedToys; ++find) {
    TapWanted();
    Play(0.5f);
  }
  ASSERT_TRUE(PlayUntil(IsFinished, 20));
  EXPECT_EQ(Counter(), "07/15");
}

TEST_F(Sandbox, AReplayAfterTheSeventhFindHasTheBoardDownAgainAtOnce) {
  AwaitPlay();
  const auto board = Named("Hud/Board")->Get<RectTransform>();
  const Vec2 down = Named("Hud/BoardPlace")->Get<RectTransform>()->AnchoredPosition();
  for (int find = 0; find < SandBoxController::kWantedToys; ++find) {
    TapWanted();
    Play(0.5f);
  }
  Play(SandBoxController::kPanelSlideSeconds);
  // The board has had time to slide away by now. Only one frame follows the replay, so it must be
  // put back directly and not slide down.
  TapOn("Hud/Replay");
  Step();
  EXPECT_THAT(board->AnchoredPosition(), test::IsNear(down));
  EXPECT_GE(Box().WantedKind(), 0);
}

// The seventh find left nothing to ask for, and asking again drew from an empty list.
TEST_F(Sandbox, SevenFindsEndTheGameWithOneLineAndThePanel) {
  AwaitPlay();
  for (int find = 0; find < SandBoxController::kWantedToys; ++find) {
    ASSERT_GE(Box().WantedKind(), 0) << "find " << find;
    TapWanted();
    Play(0.5f);
  }
  // A wanted kind of -1 means that nothing is being asked for. SpotOf should not be given it, so
  // TapWanted has no use from here on.
  EXPECT_EQ(Box().WantedKind(), -1);
  EXPECT_FALSE(Box().IsPlaying());
  const auto board = Named("Hud/Board")->Get<RectTransform>();
  Play(SandBoxController::kPanelSlideSeconds);
  EXPECT_GT(board->AnchoredPosition().y, 0) << "the empty board stays down";
  for (const auto& spot : Box().Spots()) {
    // Eight toys were never asked for and still lie in the sand, so these taps do hit spots.
    if (spot->GetObject().IsActiveSelf()) TapSpot(spot);
    Step();
  }
  EXPECT_EQ(Box().CountRounds(), SandBoxController::kWantedToys) << "taps after the seventh are ignored";

  EXPECT_TRUE(Named("Hud/Replay")->IsActiveSelf()) << "a replay is still offered while the last line is said";
  ASSERT_TRUE(PlayUntil(IsFinished, 20));
  EXPECT_FALSE(Named("Hud/Replay")->IsActiveSelf()) << "the panel takes every tap, so the replay cannot stay";
  EXPECT_EQ(Counter(), "07/15") << "counted out of all fifteen, as the box holds";
  EXPECT_EQ(TimesHeard("n-29"), 1);
  EXPECT_EQ(TimesHeard("fx-8"), SandBoxController::kWantedToys);
  // A full hint interval is played after the finish, so a hint timer left running would show the
  // finger here.
  Play(SandBoxController::kHintSeconds);
  EXPECT_FALSE(FingerShown()) << "no hint once all are found";
}

}  // namespace
