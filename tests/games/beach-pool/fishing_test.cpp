/*
 * Plays the fishing pond, where fish leap along their ways and a tap catches those that the
 * current quest wants. One shared controller holds the quest, the fish and the count in the pail.
 * A tap on a right fish raises the quest's progress at once, the fish then flies to the pail, and
 * the pail's count follows when it arrives. Tests therefore wait for an open quest, tap a fish out
 * of the water and let the flight pass before they read the pail. A game can end by a full pail,
 * by the clock or by a short pool of quests, and the tests check that each end comes once and with
 * the right sounds.
 */
#include <fstream>
#include <sstream>

#include "engine/animation/skeleton_animation.h"
#include "engine/content/built_in_content.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/fishing/fishing_controller.h"
#include "games/beach-pool/fishing/module.h"
#include "playtest/sight.h"

namespace {

using namespace engine;
using namespace Fishing;
using Type = FishController::Type;

// Seconds to play after a catch so that the fish has reached the pail; a shorter time would read
// the count before the arrival.
constexpr float kLongerThanAFlight = 1.2f;

/// The game's own classes on top of the kit.
class WithFishing : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    Fishing::Register(registry);
  }
};

class FishingPond : public WithFishing {
 protected:
  // Ends with an open quest, so a test body may use Quest() at once.
  void SetUp() override {
    GameTest::SetUp();
    BootInto("FishingScene");
    AwaitQuest();
  }

  static FishingController& Pond() { return *FishingController::Instance(); }
  // Dereferences the current quest without a check, so it may be called only after a wait such as
  // AwaitQuest.
  static const FishingController::Quest& Quest() { return *Pond().CurrentQuest(); }
  static float BarFill() { return Named("Thought/Bar/Fill")->Get<Image>()->FillAmount(); }
  static bool IsFinished() { return Game::FinishController::Instance()->IsFinishing(); }
  static bool IsWanted(const FishController& fish) {
    // A type may stand in a quest more than once, so anything above zero is a match.
    return std::ranges::count(Quest().requireTypes, fish.GetType()) > 0;
  }

  void AwaitQuest() {
    // A finished quest stays the current one until the next comes, so a test for null alone would
    // return too early.
    ASSERT_TRUE(PlayUntil([] { return Pond().CurrentQuest() && !Quest().IsDone(); }));
  }

  /// Plays until a fish that is out of the water and matches `wanted` is in the middle of its leap, and answers it.
  Ref<FishController> Leaping(bool wanted) {
    Ref<FishController> found;
    const bool seen = PlayUntil([&] {
      // Takes the first fish that passes all the tests. A fish on its way to the pail or already
      // in it is left out, because its place no longer belongs to a leap.
      for (const auto& fish : Pond().Fishes()) {
        if (fish->GetObject().IsActiveSelf() && !fish->IsInWater() && !fish->IsDown() && IsWanted(*fish) == wanted &&
            OnScreenAndClear(*fish)) {
          found = fish;
          return true;
        }
      }
      return false;
    });
    // EXPECT is used since ASSERT cannot stand in a function that returns a value. If the time
    // runs out, the failure is recorded and the answer is null.
    EXPECT_TRUE(seen);
    return found;
  }

  /// On screen, and the first thing that a tap at its middle finds: no child, nor another fish, is in front of it.
  static bool OnScreenAndClear(const FishController& fish) {
    const Vec2 place = fish.GetObject().Position();
    // The point may hold no collider at all, so null is ruled out before the objects are compared.
    // The comparison is by address: it must be this very fish and not one like it.
    const Ref<Collider> front = Physics::At(place);
    return playtest::InReach(fish.GetObject()) && front && &front->GetObject() == &fish.GetObject();
  }

  void TapFish(const Ref<FishController>& fish) { Tap(playtest::OnScreen(fish->GetObject().Position())); }

  // Needs an open quest, since the wait for a wanted fish reads its types. On return the fish has
  // arrived, so the pail's count includes it.
  void Catch() {
    TapFish(Leaping(true));
    Play(kLongerThanAFlight);
  }

  /// Fish that have left the pond for the pail.
  static int Caught() {
    // A fish in flight is down and one that has arrived is switched off. Counting both makes the
    // number agree with the quest's progress as soon as the tap lands.
    return static_cast<int>(std::ranges::count_if(
        Pond().Fishes(), [](const auto& fish) { return fish->IsDown() || !fish->GetObject().IsActiveSelf(); }));
  }

  // Matches the start of the name, because a voice is picked from several files, as with fish-no-.
  int TimesHeard(std::string_view prefix) const {
    return static_cast<int>(
        std::ranges::count_if(sounds, [&](const std::string& name) { return name.starts_with(prefix); }));
  }
};

TEST_F(FishingPond, AWantedFishGoesToThePailAndAnotherOnlyBringsAVoice) {
  const auto finger = Game::TutorialScript::Instance();
  ASSERT_TRUE(finger->IsShown());

  // The wrong fish comes first, while the finger is still up; a right one would hide it.
  const auto wrong = Leaping(false);
  TapFish(wrong);
  Play(0.5f);
  EXPECT_EQ(TimesHeard("fish-no-"), 1);
  EXPECT_FALSE(wrong->IsDown());
  EXPECT_EQ(Quest().progress, 0);
  EXPECT_TRUE(finger->IsShown()) << "the finger stays until the first right fish";

  const auto right = Leaping(true);
  TapFish(right);
  EXPECT_TRUE(right->IsDown());
  EXPECT_FALSE(finger->IsShown());
  // One fish fills 0.33 of the bar and not a full third, so two make 0.66 and three 0.99.
  EXPECT_NEAR(BarFill(), 0.33f, 1e-4f);
  // The progress has already counted the tap, but the pail, its first fish and its sound wait for
  // the end of the flight.
  Play(kLongerThanAFlight);
  EXPECT_FALSE(right->GetObject().IsActiveSelf());
  EXPECT_EQ(Pond().countFish, 1);
  EXPECT_TRUE(Named("Pail/Mouth/PailFish1")->IsActiveSelf());
  EXPECT_FALSE(Named("Pail/Mouth/PailFish2")->IsActiveSelf());
  EXPECT_EQ(TimesHeard("fx-12"), 1);
}

TEST_F(FishingPond, FishLeapInTheWaterAndSwimClearOfTheChildren) {
  const float waterTop = Named("Water")->Get<SpriteRenderer>()->Bounds().max.y;
  std::vector<Rect> children;
  for (const char* child : {"Orvik", "Nombo"}) children.push_back(Named(child)->Get<SkeletonAnimation>()->Bounds());
  // Starts far below the pond, so that the first leaping fish replaces it.
  float highest = -100;
  int hidden = 0;
  // Looks at every sixth frame of 720, which makes 120 looks at the pond.
  for (int frame = 0; frame < 12 * 60; frame += 6) {
    Step(6);
    for (const auto& fish : Pond().Fishes()) {
      if (!fish->GetObject().IsActiveSelf() || fish->IsDown()) continue;
      const Rect drawn = fish->Image().Get<SpriteRenderer>()->Bounds();
      // A quarter of the height above the centre is halfway to the top of the picture: with the
      // centre at 1 and a height of 2 it gives 1.5. That point has to stay below the water's upper
      // edge.
      if (!fish->IsInWater()) highest = std::max(highest, drawn.Centre().y + drawn.Size().y / 4);
      // Contains gives a bool, so each look at a fish whose centre is behind a child adds one.
      for (const Rect& child : children) hidden += child.Contains(drawn.Centre());
    }
  }
  EXPECT_LT(highest, waterTop) << "a leaping fish lands on the far bank";
  EXPECT_EQ(hidden, 0) << "times that a fish went behind a child";
}

// Uses the plain fixture, as OnEveryShape brings up the scene itself for each screen; the pond's
// fixture would have booted it beforehand.
TEST_F(WithFishing, OnEveryScreenTheFishKeepClearOfTheThoughtAndThePailIsWhole) {
  OnEveryShape("FishingScene", [&](Vec2 shape) {
    SCOPED_TRACE(shape.x);
    ASSERT_TRUE(PlayUntil([] { return FishingController::Instance()->CurrentQuest(); }));
    Play(0.5f);  // the thought pops out of its corner
    const Rect view = Camera::Main()->View();
    for (const char* part : {"Pail/Back", "Pail/Front", "Pail/Handle"}) {
      const Rect drawn = Named(part)->Get<SpriteRenderer>()->Bounds();
      EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max)) << part;
    }
    const Rect thought = Named("Thought")->Get<RectTransform>()->ScreenRect();
    int underThought = 0;
    for (int frame = 0; frame < 8 * 60; frame += 6) {
      Step(6);
      for (const auto& fish : FishingController::Instance()->Fishes()) {
        if (!fish->GetObject().IsActiveSelf() || fish->IsDown()) continue;
        const Vec2 centre = fish->Image().Get<SpriteRenderer>()->Bounds().Centre();
        // The thought is measured on the screen and the fish in the world, so the fish's centre is
        // converted before the two are compared.
        underThought += thought.Contains(Camera::Main()->WorldToScreen(centre));
      }
    }
    EXPECT_EQ(underThought, 0) << "times that a fish went under the thought";
  });
}

TEST_F(FishingPond, AFishIsNeitherCaughtUnderWaterNorCountedTwiceOnItsWayToThePail) {
  const auto right = Leaping(true);
  TapFish(right);
  // Follows the flying fish with three more taps, four frames apart. If the flight did not close
  // the fish to taps, the progress would run ahead of the number of fish that left the pond.
  for (int again = 0; again < 3; ++again) {
    Step(4);
    TapFish(right);
  }
  Play(kLongerThanAFlight);
  EXPECT_FALSE(right->GetObject().IsActiveSelf());
  // Taps where it flew may have caught others, but each only once.
  EXPECT_EQ(Quest().progress, Caught());
  EXPECT_EQ(Pond().countFish, Caught());

  Ref<FishController> swimming;
  ASSERT_TRUE(PlayUntil([&] {
    for (const auto& fish : Pond().Fishes()) {
      // The fish must be wanted, on screen and uncovered, so that being under water is the one
      // thing left to keep the tap from catching it.
      if (fish->GetObject().IsActiveSelf() && fish->IsInWater() && IsWanted(*fish) && OnScreenAndClear(*fish)) {
        swimming = fish;
        return true;
      }
    }
    return false;
  }));
  TapFish(swimming);
  Play(0.2f);
  EXPECT_FALSE(swimming->IsDown());
  EXPECT_EQ(Quest().progress, Caught());
}

TEST_F(FishingPond, ThreeFishFillTheBarAndTheNextQuestComes) {
  Catch();
  Catch();
  // The third fish is tapped without waiting out its flight, so that the finished quest can still
  // be seen before the next replaces it.
  TapFish(Leaping(true));
  Play(0.2f);
  EXPECT_NEAR(BarFill(), 0.99f, 1e-4f) << "the bar stops short of full";
  EXPECT_TRUE(Named("Thought/Done")->IsActiveSelf());
  // Read while the finished quest is still current; the next one then takes exactly one from the
  // pool.
  const int left = Pond().QuestsLeft();
  AwaitQuest();
  EXPECT_EQ(Pond().QuestsLeft(), left - 1);
  EXPECT_EQ(BarFill(), 0);
  EXPECT_FALSE(Named("Thought/Done")->IsActiveSelf());
}

TEST_F(FishingPond, FiveQuestsFillThePailAndEndTheGameOnceWithTheClosingLine) {
  // Five quests of three fish make 15, which is the full pail.
  for (int quest = 0; quest < 5; ++quest) {
    AwaitQuest();
    for (int fish = 0; fish < 3; ++fish) Catch();
  }
  EXPECT_EQ(Pond().countFish, FishingController::kFullPail);
  EXPECT_TRUE(Pond().IsGameOver());
  EXPECT_EQ(TimesHeard("n-31"), 1) << "the pail ends it, and not the quest pool";
  // Longer than the game's clock runs, so that a clock still going after the end would show as a
  // second line or a second fanfare.
  Play(70);
  EXPECT_TRUE(IsFinished());
  EXPECT_EQ(TimesHeard("n-31"), 1) << "the clock must not end the game a second time";
  EXPECT_EQ(TimesHeard("tadam6"), 1);
}

/// The pond with a pool of five quests, which runs short before the pail is full.
class FishingPondOfFive : public FishingPond {
 protected:
  // Writes a shortened copy of the scene before the base boots it; after the boot the change would
  // come too late.
  void SetUp() override {
    const std::string file = "fishing/FishingScene.scene.yaml";
    std::ifstream in(BuiltInContent().front() / file, std::ios::binary);
    std::string scene{std::istreambuf_iterator<char>(in), {}};
    // The pool's first five quests, each with a colour of its own.
    std::vector<std::string> lines;
    std::istringstream text(scene);
    int quests = 0;
    for (std::string line; std::getline(text, line);) {
      // Works line by line and relies on each quest standing on a line of its own in the scene.
      // The first test keeps other lines from being counted, and quests from the sixth on are left
      // out.
      if (line.find("{questIcon:") != std::string::npos && ++quests > 5) continue;
      lines.push_back(line);
    }
    // Skipped quests are counted too, so this shows that the scene had more than five and that
    // something was really cut.
    ASSERT_GT(quests, 5);
    std::string five;
    for (const auto& line : lines) five += line + "\n";
    WriteContent(file, five);
    FishingPond::SetUp();
  }
};

// Three quests bring 9 fish, short of the 15 that fill the pail, and the game ends with two quests
// still in the pool. That end has the fanfare but no closing line.
TEST_F(FishingPondOfFive, ThreeQuestsEndTheGameOnceWithoutTheClosingLine) {
  for (int quest = 0; quest < 3; ++quest) {
    AwaitQuest();
    for (int fish = 0; fish < 3; ++fish) Catch();
  }
  EXPECT_TRUE(IsFinished());
  EXPECT_EQ(Pond().QuestsLeft(), 2);
  Play(70);
  EXPECT_EQ(TimesHeard("n-31"), 0) << "the clock must not end the game a second time";
  EXPECT_EQ(TimesHeard("tadam6"), 1);
}

TEST_F(FishingPond, TheClockEndsTheGameWithTheClosingLine) {
  Catch();
  // The game is over as soon as the clock runs out, while the finish starts only after the closing
  // line, hence two waits.
  ASSERT_TRUE(PlayUntil([] { return Pond().IsGameOver(); }, 70));
  EXPECT_EQ(TimesHeard("n-31"), 1);
  EXPECT_FALSE(IsFinished()) << "the line comes first";
  EXPECT_TRUE(PlayUntil(IsFinished, 10));
  EXPECT_FALSE(Named("Pail")->IsActiveSelf());
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("fx-17", QEL::StreamGroup::FX));
}

TEST_F(FishingPond, ThePailFillsUpAndAFullOneEndsTheGameWithTheClosingLine) {
  // Draws the pail as text, a # for each fish that shows and a dot for each hidden one, so a wrong
  // pail can be read from the failure message.
  const auto shown = [] {
    std::string fish;
    for (int i = 1; i <= PailController::kShownFish; ++i) {
      fish += Named(fmt::format("Pail/Mouth/PailFish{}", i))->IsActiveSelf() ? '#' : '.';
    }
    return fish;
  };
  // The shown fish grow more slowly than the count: the third appears with the 4th fish and the
  // fourth with the 7th, and the rows for 3 and 6 hold the counts just before. The rows must rise,
  // because the loop below can only add fish.
  const std::vector<std::pair<int, std::string>> pailAt = {{1, "#...."}, {2, "##..."}, {3, "##..."},  {4, "###.."},
                                                           {6, "###.."}, {7, "####."}, {11, "#####"}, {14, "#####"}};
  for (const auto& [count, fish] : pailAt) {
    while (Pond().countFish < count) Pond().FishArrived();
    EXPECT_EQ(shown(), fish) << count << " in the pail";
  }
  EXPECT_EQ(TimesHeard("n-31"), 0);
  // The 15th arrival. At 14 the closing line must still be unheard, and each arrival has made its
  // own sound.
  Pond().FishArrived();
  EXPECT_EQ(TimesHeard("n-31"), 1);
  EXPECT_TRUE(PlayUntil(IsFinished, 10));
  EXPECT_EQ(TimesHeard("fx-12"), 15);
}

TEST_F(FishingPond, LeavingStopsTheWaterAndAVisitLaterInTheDayGoesByAnyLeapingFish) {
  // Read with the first quest already drawn, and compared at the same moment of the second visit.
  const int pool = Pond().QuestsLeft();
  Catch();
  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("fx-17", QEL::StreamGroup::FX));

  QEL::SceneLoader::SwitchToScene(QEL::Scenes::FishingScene);
  ASSERT_TRUE(Arrives("FishingScene"));
  AwaitQuest();
  EXPECT_EQ(Pond().QuestsLeft(), pool) << "a new visit draws from the whole pool";
  EXPECT_EQ(Pond().countFish, 0);
  EXPECT_EQ(Caught(), 0);
  const auto finger = Game::TutorialScript::Instance();
  EXPECT_TRUE(finger->IsShown());
  // On the first visit a wrong fish leaves the finger up. Here it hides it, so the memory of the
  // first right fish has to outlast the scene.
  TapFish(Leaping(false));
  EXPECT_FALSE(finger->IsShown()) << "the day's first right fish was caught on the first visit";
}

TEST_F(FishingPond, PlayAgainHidesThePondsFishAndStartsAfreshWithTheRules) {
  Catch();
  ASSERT_EQ(Pond().countFish, 1);
  ASSERT_TRUE(Named("Pail/Mouth/PailFish1")->IsActiveSelf());
  // The quest has one fish by now. The replay empties the pail but leaves this progress as it is.
  const int wanted = Quest().progress;
  Pond().PlayAgain();
  for (const auto& fish : Pond().Fishes()) EXPECT_FALSE(fish->GetObject().IsActiveSelf());
  EXPECT_EQ(Pond().countFish, 0);
  EXPECT_FALSE(Named("Pail/Mouth/PailFish1")->IsActiveSelf());
  // Heard once when the game first began and once more for the replay.
  EXPECT_EQ(TimesHeard("n-63"), 2);
  EXPECT_TRUE(Pond().IsPlaying());
  Play(Game::SecondsToSay("n-63"));
  EXPECT_EQ(Quest().progress, wanted) << "a quest under way is kept";
}

/// A pond of three fish whose every quest wants orange once and green twice. Each is out of the water at first.
class MixedQuest : public WithFishing {
 protected:
  // Builds the pail's fish from kShownFish, while the pail further down lists P1 to P5 by name, so
  // a change of that number needs the list changed too. Doubled braces in the format string come
  // out as single ones.
  void SetUp() override {
    GameTest::SetUp();
    std::string pailFish;
    for (int i = 1; i <= PailController::kShownFish; ++i) {
      pailFish += fmt::format(
          "{{use: fishing/pail-fish, name: P{0}, with: {{way: Small, swim: fishing/fish/pink-swim, leap: "
          "fishing/fish/pink-leap}}}},",
          i);
    }
    // The quest is written once and repeated by reference, so each draw from the pool wants the
    // same three fish. The fish have ways of their own, at different heights.
    BootWith(R"([
      {use: kit/mini-game-shell},
      {name: Pond, Fishing.FishingController: {
        pail: Pail, pailController: Pail, gameTimer: Clock, questIconUI: Wanted, resultIconUI: Done,
        questPanel: Thought, miniCloud: Puff, filler: Fill, correctSouds: [fish-yes-1], incorrectSouds: [fish-no-1],
        listOfFishesGO: [Orange, Green],
        avaliableQuests: [&mixed {questIcon: fishing/fish/green-leap, requireTypes: [orange, green, green]}, *mixed, *mixed, *mixed]}},
      {name: Clock, Zorpinov.WaitAndDo: Pond.ViewDialog},
      {name: Hud, Canvas: {}, children: [
        {name: Puff, RectTransform: {}, Image: {}},
        {name: Thought, RectTransform: {}, Image: {}, children: [
          {name: Wanted, RectTransform: {}, Image: {}}, {name: Done, RectTransform: {}, Image: {}},
          {name: Fill, RectTransform: {}, Image: {fillAmount: 0}}]}]},
      {name: High, WaypointPath: {points: [[-5, 1], [0, 3], [5, 1], [0, 0]]}},
      {name: Low, WaypointPath: {points: [[-5, -2], [0, 0], [5, -2], [0, -3]]}},
      {name: Small, at: [5, -4], WaypointPath: {points: [[-0.3, 0], [0, 0.1], [0.3, 0]]}},
      {use: fishing/fish, name: Orange, at: [-5, 1], with: {colour: orange, way: High,
        swim: fishing/fish/orange-swim, leap: fishing/fish/orange-leap}},
      {use: fishing/fish, name: Green, at: [-5, -2], with: {colour: green, way: Low,
        swim: fishing/fish/green-swim, leap: fishing/fish/green-leap}},
      {name: Far, WaypointPath: {points: [[-5, -4.5], [0, -3.5], [5, -4.5], [0, -5]]}},
      {use: fishing/fish, name: Late, at: [-5, -4.5], with: {colour: green, way: Far,
        swim: fishing/fish/green-swim, leap: fishing/fish/green-leap}},
      {name: Pail, at: [5, -4], Fishing.PailController: {listOfFish: [P1, P2, P3, P4, P5]}, children: [)" +
             pailFish + "]}]");
    ASSERT_TRUE(PlayUntil([] { return FishingController::Instance()->CurrentQuest(); }));
  }

  static const FishingController::Quest& Quest() { return *FishingController::Instance()->CurrentQuest(); }

  // Picks a fish by name and not by whether it is wanted, because these tests depend on the order
  // of the colours. It does not check that the tap caught anything.
  void TapWhenOut(std::string_view name) {
    const auto fish = Named(name)->Get<FishController>();
    ASSERT_TRUE(PlayUntil([&] { return !fish->IsInWater(); }));
    Tap(playtest::OnScreen(fish->GetObject().Position()));
  }

  int TimesHeard(std::string_view name) const { return static_cast<int>(std::ranges::count(sounds, name)); }
};

TEST_F(MixedQuest, AFishOfALaterColourGetsOneVoiceAndCountsForEachEntryItMatches) {
  // Green matches the second and third entries of orange, green, green, so one tap adds 2 and the
  // bar shows 0.66. The entry for orange, which comes first and does not match, must not bring the
  // refusing voice.
  TapWhenOut("Green");
  EXPECT_EQ(Quest().progress, 2);
  EXPECT_EQ(TimesHeard("fish-yes-1"), 1);
  EXPECT_EQ(TimesHeard("fish-no-1"), 0);
  EXPECT_NEAR(Named("Fill")->Get<Image>()->FillAmount(), 0.66f, 1e-4f);

  // Gives the green fish time to leave before the orange one is tapped and adds the last of the
  // three.
  Play(5);
  TapWhenOut("Orange");
  EXPECT_TRUE(Named("Orange")->Get<FishController>()->IsDown());
  EXPECT_EQ(Quest().progress, 3);
  EXPECT_EQ(TimesHeard("fish-no-1"), 0);
}

TEST_F(MixedQuest, ADoneQuestTakesNoMoreFishBeforeTheNextComes) {
  // Orange adds 1 and green 2, which completes the quest with two fish.
  TapWhenOut("Orange");
  TapWhenOut("Green");
  ASSERT_TRUE(Quest().IsDone());
  // Late is green, a colour that the quest wants, so a tap without catch, progress or voice can be
  // put down to the quest being done.
  const int voices = TimesHeard("fish-yes-1") + TimesHeard("fish-no-1");
  TapWhenOut("Late");
  EXPECT_FALSE(Named("Late")->Get<FishController>()->IsDown());
  EXPECT_EQ(Quest().progress, 3);
  EXPECT_EQ(TimesHeard("fish-yes-1") + TimesHeard("fish-no-1"), voices);
}

}  // namespace
