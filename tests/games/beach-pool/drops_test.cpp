/*
 * Plays the juice bar, where a tap on a bottle brings the glass under it to catch its drop, and
 * checks the counts, the hint, the voices and the replay. The manager owns the drip order and the
 * counters, each bottle gives access to its drop, and a store shared between scenes remembers
 * whether the hint was given. A game goes from a demonstration through a pause to twelve counted
 * drops, each ending as a catch or a mistake, and then to a spoken result. Two tests need no scene
 * and call the manager's static functions directly.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/languages.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/drops/manager.h"
#include "games/beach-pool/drops/module.h"

namespace {

using namespace engine;
using namespace Cafe;

/// The game's own classes on top of the kit.
class WithDrops : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    Cafe::Register(registry);
  }
};

class JuiceBar : public WithDrops {
 protected:
  // Tests begin at the scene's intro and not in play; those that need counted drops call
  // PlayWithoutHint first.
  void SetUp() override {
    GameTest::SetUp();
    BootInto("CafeScene");
  }

  static Manager& Bar() { return *Manager::Instance(); }
  static Game::DataScript& Store() { return *Game::DataScript::Instance(); }
  static bool IsFinished() { return Game::FinishController::Instance()->IsFinishing(); }

  // The count of started drops is one past the index of the latest: with 3 started, entry 2 of the
  // sequence names the bottle. The answer is null before the first drop, and it stays the same
  // bottle after its drop has fallen, until the next one starts.
  static Ref<Bottle> Dripping() {
    const int started = Bar().DropsStarted();
    return started == 0 ? nullptr : Bar().Bottles().at(Bar().Sequence().at(started - 1));
  }
  // A hanging drop is one held back for the hint. Null means that none is waiting, so callers test
  // the result or wait for it.
  static Ref<Drop> Hanging() {
    for (const auto& bottle : Bar().Bottles()) {
      if (bottle->Drop()->IsHanging()) return bottle->Drop();
    }
    return nullptr;
  }
  // Gives a bottle whose drop is not the one in question, which puts the glass in the wrong place
  // on purpose.
  static Ref<Bottle> Other(const Ref<Bottle>& bottle) {
    for (const auto& each : Bar().Bottles()) {
      if (each != bottle) return each;
    }
    return nullptr;
  }

  // Goes through a tap on the screen object rather than a call to the bottle, so the input path is
  // tested as well.
  void TapBottle(const Ref<Bottle>& bottle) { TapOn(bottle->GetObject().Path()); }

  /// Until play begins, with the first drop's hint already given.
  void PlayWithoutHint() {
    // Has to be set before the first drop starts, or that drop would hang and wait for a tap.
    Store().isCafeTutorial = true;
    ASSERT_TRUE(PlayUntil([] { return !Bar().IsPaused(); }, 30));
  }

  // Counts exact names over all the sounds gathered so far in the test, those from before a replay
  // included.
  int TimesHeard(std::string_view name) const { return static_cast<int>(std::ranges::count(sounds, name)); }
};

// Repeats the draw fifty times for each length, because a single good order would prove little.
// With 3 drops a bottle the order has 12 entries, read as three blocks of four.
TEST(DripOrder, EveryBottleDripsOnceInEachFourAndNeverTwiceRunning) {
  for (int draw = 1; draw <= 50; ++draw) {
    for (const int perBottle : {1, 3, 9}) {
      const auto order = Manager::calculateSequence(perBottle);
      ASSERT_EQ(std::ssize(order), 4 * perBottle);
      for (size_t at = 0; at < order.size(); at += 4) {
        std::vector<int> block(order.begin() + static_cast<long>(at), order.begin() + static_cast<long>(at) + 4);
        std::ranges::sort(block);
        EXPECT_EQ(block, (std::vector<int>{0, 1, 2, 3}));
      }
      // Looks across the borders of the blocks too: 0 2 1 3 followed by 3 0 1 2 has two good
      // blocks and still drips twice running from bottle 3.
      EXPECT_EQ(std::ranges::adjacent_find(order), order.end()) << "draw " << draw << ", " << perBottle << " a bottle";
    }
  }
}

TEST(ResultVoice, TheMistakesChooseTheLine) {
  // Both ends of each range are tried: 0 to 2 mistakes, 3 to 5, and from 6 up to all 12 drops.
  const std::vector<std::pair<int, std::string_view>> cases = {{0, "n-14"}, {2, "n-14"}, {3, "n-15"},
                                                               {5, "n-15"}, {6, "n-16"}, {12, "n-16"}};
  for (const auto& [mistakes, line] : cases) EXPECT_EQ(Manager::ResultLine(mistakes), line) << mistakes << " mistakes";
}

TEST_F(JuiceBar, TheBottlesAndTheParentsAreWholeAndApartOnEveryShapeOfScreen) {
  OnEveryShape("CafeScene", [](Vec2 shape) {
    const Rect view = Camera::Main()->View();
    const auto bounds = [](std::string_view thing) { return Named(thing)->Get<Renderer>()->Bounds(); };
    const std::vector<std::string_view> things = {"Lime/Back",   "Strawberry/Back",         "Blueberry/Back",
                                                  "Orange/Back", "Promenade/Picnic/Father", "Promenade/Picnic/Mother"};
    for (const auto thing : things) {
      const Rect seen = bounds(thing);
      // Two opposite corners are enough, as both areas are upright rectangles.
      EXPECT_TRUE(view.Contains(seen.min) && view.Contains(seen.max))
          << thing << " is cut at " << shape.x << "x" << shape.y;
    }
    // The parents hide no bottle and not each other, and the glass hides neither of them wherever it stands.
    Hand& hand = Bar().GetHand();
    std::vector<Rect> glass;
    for (const auto place :
         {ObjectPosition::green, ObjectPosition::pink, ObjectPosition::blue, ObjectPosition::orange}) {
      // The glass is not moved. Its bounds are shifted by the way from the hand's present position
      // to each place instead: with the hand at x 1 and a place at x 4, a part that spans 0 to 2
      // is tested at 3 to 5. Four places and two parts give eight rectangles.
      const Vec2 by = hand.PlaceFor(place) - hand.GetObject().Position();
      for (const auto* part : {"Glass/Held/Cup/Back", "Glass/Held/Arm"}) {
        const Rect seen = bounds(part);
        glass.push_back({seen.min + by, seen.max + by});
      }
    }
    for (const auto parent : {"Promenade/Picnic/Father", "Promenade/Picnic/Mother"}) {
      for (const auto other : things) {
        // A string_view takes part in this comparison, so it compares the names and not their
        // addresses.
        if (other != parent) EXPECT_FALSE(bounds(parent).Overlaps(bounds(other))) << parent << " and " << other;
      }
      for (const Rect& stop : glass) EXPECT_FALSE(bounds(parent).Overlaps(stop)) << parent << " and the glass";
    }
  });
}

TEST_F(JuiceBar, TheBottlesDripToShowTheGameAndNothingCountsUntilItBegins) {
  bool fell = false;
  ASSERT_TRUE(PlayUntil(
      [&] {
        // The flag keeps its value from frame to frame, so a fall seen once is enough to end the
        // wait.
        for (const auto& bottle : Bar().Bottles()) fell = fell || bottle->Drop()->IsFalling();
        return fell;
      },
      10));
  ASSERT_TRUE(Bar().IsDemonstrating());
  const Vec2 hand = Bar().GetHand().GetObject().Position();
  TapBottle(Bar().Bottles().front());
  Play(3);
  EXPECT_EQ(Bar().GetHand().GetObject().Position(), hand) << "taps wait for the game";
  EXPECT_EQ(Bar().Mistakes(), 0);
  // Demonstration drops fall without being counted as started, so the display still shows all
  // twelve, three for each of the four bottles.
  EXPECT_EQ(Bar().DropsStarted(), 0);
  EXPECT_EQ(Named("Hud/DropsLeft")->Get<Text>()->GetText(), "Drops left: 12");
}

TEST_F(JuiceBar, TheCountersSpeakTheChildsLanguage) {
  // The counters are shown in the starting language first, so that the switch has to change text
  // already on the screen.
  Play(1);
  QEL::Languages::SetLanguage(QEL::Language::Russian);
  Play(1);
  EXPECT_EQ(Named("Hud/DropsLeft")->Get<Text>()->GetText(), "Капель: 12");
  EXPECT_EQ(Named("Hud/Mistakes")->Get<Text>()->GetText(), "Ошибок: 0");
}

TEST_F(JuiceBar, TheFirstDropHangsForTheHintAndLeavingForgetsIt) {
  ASSERT_TRUE(PlayUntil([] { return Hanging() != nullptr; }, 40));
  EXPECT_EQ(Store().currentDrop.Get(), Hanging().Get());
  EXPECT_TRUE(Game::TutorialScript::Instance()->IsShown());
  // Far longer than a drop needs to let go by itself in play; only the tap may end the wait.
  Play(5);
  EXPECT_TRUE(Hanging()) << "there is no clock";

  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));
  // Comparing the id with that of an empty reference shows that the reference itself was cleared,
  // and not just that the drop is gone.
  EXPECT_EQ(Store().currentDrop.Id(), OwnerId()) << "the store lets go of the drop with the scene";
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::CafeScene);
  ASSERT_TRUE(Arrives("CafeScene"));

  // Before the new first drop hangs, a tap finds nothing to let go of.
  ASSERT_TRUE(PlayUntil([] { return !Bar().IsPaused(); }, 30));
  TapBottle(Bar().Bottles().front());
  Step(2);
  // The early tap must not count as the answer to the hint, or the first drop would fall without
  // waiting.
  EXPECT_FALSE(Store().isCafeTutorial);

  ASSERT_TRUE(PlayUntil([] { return Hanging() != nullptr; }, 10));
  // Kept before the tap, because Hanging() no longer finds the drop once it falls.
  const auto drop = Hanging();
  TapBottle(Dripping());
  EXPECT_TRUE(Store().isCafeTutorial);
  EXPECT_TRUE(drop->IsFalling());
  EXPECT_FALSE(Game::TutorialScript::Instance()->IsShown());
  EXPECT_GE(TimesHeard("fx-12"), 1);
}

TEST_F(JuiceBar, ATapWhereTheFingerPointsLetsTheHangingDropGo) {
  OnEveryShape("CafeScene", [this](Vec2 shape) {
    ASSERT_TRUE(PlayUntil([] { return Hanging() != nullptr; }, 40));
    const auto drop = Hanging();
    const auto& finger = Game::TutorialScript::Instance()->Finger();
    ASSERT_TRUE(finger.IsActiveSelf());
    // The finger's place is in the world while a tap takes a point on the screen, hence the
    // conversion.
    Tap(Camera::Main()->WorldToScreen(finger.Position()));
    Step(2);
    EXPECT_TRUE(Store().isCafeTutorial) << "a tap on the finger's own point did nothing at " << shape.x << "x"
                                        << shape.y;
    EXPECT_TRUE(drop->IsFalling());
    // The store holds the flag that this shape's tap has set. Without the reset the next shape
    // would get no hanging drop to wait for.
    Store().isCafeTutorial = false;
  });
}

TEST_F(JuiceBar, AGlassMovedUnderADropPastItsHeightStillCatchesItBeforeTheTable) {
  PlayWithoutHint();
  Ref<Bottle> bottle;
  ASSERT_TRUE(PlayUntil(
      [&] {
        bottle = Dripping();
        // Waits for a falling drop that the glass is not under and that is already 0.3 below the
        // catching height. Drops that fall where the glass stands do not match and are caught in
        // passing, which is why the mistakes can still be 0 at the end.
        return bottle && !bottle->Drop()->AboveGlass() && bottle->Drop()->IsFalling() &&
               bottle->Drop()->GetObject().Position().y < Manager::InterceptionArea() - 0.3f;
      },
      10));
  const int caught = Bar().Caught();
  TapBottle(bottle);
  Step(2);
  EXPECT_EQ(Bar().Caught(), caught + 1);
  EXPECT_EQ(Bar().Mistakes(), 0);
}

TEST_F(JuiceBar, TheJuiceInTheGlassTakesTheColourOfEachDropCaught) {
  PlayWithoutHint();
  const auto glass = Named("Glass/Held/Cup/Juice")->Get<SpriteRenderer>();
  for (int catches = 0; catches < 3; ++catches) {
    Ref<Bottle> bottle;
    // The assignment inside the condition guards against null before the first drop and leaves the
    // bottle for the tap below.
    ASSERT_TRUE(PlayUntil([&] { return (bottle = Dripping()) && !bottle->Drop()->IsFalling(); }, 10));
    // Read before the tap, so that the wait sees this very catch; the second played after it lets
    // the colour settle.
    const int caught = Bar().Caught();
    TapBottle(bottle);
    ASSERT_TRUE(PlayUntil([&] { return Bar().Caught() > caught; }, 10));
    Play(1);
    EXPECT_EQ(glass->GetColor(), bottle->JuiceColor()) << "catch " << catches;
  }
}

TEST_F(JuiceBar, AWholeGameCountsTheMissesAndEndsOnTheirVoice) {
  PlayWithoutHint();
  constexpr int kMisses = 3;
  int handled = 0;
  // Answers one drop in each pass. The first three get the glass under a wrong bottle and the rest
  // under the right one, so 12 drops end as 3 mistakes and 9 catches, and 3 is the lowest count
  // that brings the second voice.
  while (!IsFinished() && Bar().Caught() + Bar().Mistakes() < Bar().QuantityDropsGame()) {
    ASSERT_TRUE(PlayUntil([&] { return Bar().DropsStarted() > handled || IsFinished(); }, 20));
    if (IsFinished() || Bar().DropsStarted() == handled) break;
    // Remembering the count keeps the next pass from answering the same drop again.
    handled = Bar().DropsStarted();
    const auto bottle = Dripping();
    TapBottle(handled <= kMisses ? Other(bottle) : bottle);
  }
  ASSERT_TRUE(PlayUntil(IsFinished, 20));
  EXPECT_EQ(Bar().Mistakes(), kMisses);
  EXPECT_EQ(Bar().Caught(), 12 - kMisses);
  EXPECT_EQ(Named("Hud/Mistakes")->Get<Text>()->GetText(), "Mistakes: 3");
  EXPECT_EQ(TimesHeard("n-15"), 1);
  EXPECT_EQ(TimesHeard("n-14") + TimesHeard("n-16"), 0);
  EXPECT_FALSE(Bar().GetHand().IsInGame());
  EXPECT_FALSE(Named("Hud/Replay")->IsActiveSelf()) << "the panel takes every tap, so the replay cannot stay";
}

TEST_F(JuiceBar, ACaughtDropIsOutOfSightBeforeItGoesBackUnderItsBottle) {
  PlayWithoutHint();
  Ref<Bottle> bottle;
  ASSERT_TRUE(PlayUntil([&] { return (bottle = Dripping()) && !bottle->Drop()->IsFalling(); }, 10));
  const auto drop = bottle->Drop();
  // Taken while the drop is still at its bottle. The last wait stops at the first frame in which
  // the caught drop is back at exactly this point, the moment when a visible jump would show.
  const Vec2 mouth = drop->GetObject().Position();
  const int caught = Bar().Caught();
  TapBottle(bottle);
  ASSERT_TRUE(PlayUntil([&] { return Bar().Caught() > caught; }, 10));
  ASSERT_TRUE(PlayUntil([&] { return drop->GetObject().Position() == mouth; }, 2));
  const Vec2 seen = drop->Get<SkeletonAnimation>()->Bounds().Size();
  EXPECT_LT(seen.x * seen.y, 1e-4f) << "the drop shows as it jumps back from the glass";
}

TEST_F(JuiceBar, TheReplayButtonStartsAfreshWhileADropIsOnItsWay) {
  Play(1);
  TapOn("Hud/Replay");  // the intro's end starts the first game, and a replay now would start it a second time
  PlayWithoutHint();
  Play(3);
  EXPECT_EQ(TimesHeard("n-58"), 1) << "the game was started twice";

  ASSERT_TRUE(PlayUntil([] { return Bar().DropsStarted() >= 3 && Dripping()->Drop()->IsFalling(); }, 20));
  // Finds the bottle through its drop's place. The tap then takes the glass away from the pink
  // place, where the checks below expect the replay to put it back.
  const auto blue = std::ranges::find_if(
      Bar().Bottles(), [](const Ref<Bottle>& each) { return each->Drop()->DropPosition() == ObjectPosition::blue; });
  TapBottle(*blue);
  Step();
  TapOn("Hud/Replay");
  EXPECT_EQ(Bar().DropsStarted(), 0);
  // Long enough for a start left over from the old game to show up in the new one's count.
  Play(2.5f);
  EXPECT_EQ(Bar().DropsStarted(), 0) << "a drop of the game left behind started the next one";
  EXPECT_EQ(Bar().Mistakes(), 0);

  ASSERT_TRUE(PlayUntil([] { return !Bar().IsPaused(); }, 10));
  // After the replay the glass has to stand under the pink bottle and under no other.
  for (const auto& bottle : Bar().Bottles())
    EXPECT_EQ(bottle->Drop()->AboveGlass(), bottle->Drop()->DropPosition() == ObjectPosition::pink);
  // Nobody taps any more; the game must still run to its end, with each of the twelve drops either
  // caught or missed.
  ASSERT_TRUE(PlayUntil(IsFinished, 120));
  EXPECT_EQ(Bar().Caught() + Bar().Mistakes(), 12);
}

TEST_F(JuiceBar, AReplayWhileTheResultIsSpokenSilencesIt) {
  PlayWithoutHint();
  ASSERT_TRUE(
      PlayUntil([] { return QEL::AudioController::IsSoundPlaying(Manager::ResultLine(Bar().Mistakes())); }, 120));
  // Kept before the replay, which sets the mistakes back: 9 of them give n-16, while the same call
  // with 0 would give n-14.
  const auto line = std::string(Manager::ResultLine(Bar().Mistakes()));
  ASSERT_TRUE(QEL::AudioController::IsSoundPlaying(line));
  TapOn("Hud/Replay");
  Step(2);
  ASSERT_EQ(Bar().DropsStarted(), 0) << "the replay button was not heard";
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying(line)) << line << " talks over the new count-down";
  ASSERT_TRUE(PlayUntil([] { return QEL::AudioController::IsSoundPlaying("n-58"); }, 10));
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying(line));
}

TEST_F(JuiceBar, AReplayFillsTheBottlesAndCountsAfresh) {
  PlayWithoutHint();
  ASSERT_TRUE(PlayUntil(IsFinished, 120));
  Bar().RepeatGame();
  EXPECT_EQ(Bar().Mistakes(), 0);
  EXPECT_EQ(Bar().DropsStarted(), 0);
  ASSERT_TRUE(PlayUntil([] { return Bar().DropsStarted() == 1; }, 20));
  // Twelve drops make three for each bottle. With one drop started, its bottle has 2 left and the
  // others 3, so fewer than 2 would mean a bottle that was not refilled.
  for (const auto& bottle : Bar().Bottles()) EXPECT_GE(bottle->TempCountDrop(), 2);
}

}  // namespace
