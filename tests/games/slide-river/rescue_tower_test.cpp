/*
 * Plays the rescue-tower scene in simulated time with simulated taps, and checks who gets the
 * credit for a rescue, what a lifeguard does, and how a run ends. The fixture registers the game's
 * module and offers helpers that wait for a swimmer to need help and then tap it or leave it to a
 * lifeguard. Every test boots the app first, because the helpers look up live objects by name or
 * type. Results are read from the scene itself: icons, clip names, positions and the sounds
 * played.
 */
#include "game/flow/data_script.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/slide-river/rescue-tower/module.h"
#include "games/slide-river/rescue-tower/resque_tower_controller.h"

namespace {

using namespace engine;
using namespace ResqueTower;
using testing::Contains;
using testing::ElementsAre;

constexpr char kScene[] = "ResqueTowerScene";

class RescueTower : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    ResqueTower::Register(registry);
  }

  // Gives the first floundering swimmer in the order of FindAll, or null when nobody needs help.
  static Ref<Swimmer> InTrouble() {
    for (const Ref<Swimmer>& swimmer : Stage::FindAll<Swimmer>()) {
      if (swimmer->NeedsHelp()) return swimmer;
    }
    return nullptr;
  }

  // A wait that fails is only recorded and does not stop the test, so the answer can still be
  // null.
  Ref<Swimmer> AwaitTrouble() {
    EXPECT_TRUE(PlayUntil([] { return static_cast<bool>(InTrouble()); }));
    return InTrouble();
  }

  // Taps go by object name, so the swimmer first gets a name that no other swimmer in the test
  // bears.
  void TapSwimmer(Ref<Swimmer> swimmer) { TapOn(Christen(swimmer)); }

  /// Sees the next swimmer in trouble into a ring: the child's, or a lifeguard's.
  void Rescue(bool byChild) {
    const Ref<Swimmer> swimmer = AwaitTrouble();
    if (byChild) TapSwimmer(swimmer);
    // Without a tap this simply waits until a lifeguard has dealt with the swimmer. A failed
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(PlayUntil([&] { return !swimmer->NeedsHelp(); }));
  }

  /// A swimmer who flounders at that place, besides those of the game.
  Ref<Swimmer> DropIn(Vec2 place) {
    const auto swimmer =
        Instantiate(Resources::Load<Template>("rescue-tower/animals/pig"), {.position = place})->Get<Swimmer>();
    swimmer->Init(Named("Away"), Named("RingStart"), -1);
    // The walk leads to where the swimmer already is, so it soon flounders at the chosen place.
    swimmer->WalkTo(place, 0.1f);
    EXPECT_TRUE(PlayUntil([&] { return swimmer->NeedsHelp(); }));
    return swimmer;
  }

  bool Finishes() {
    // A whole run has to play out, hence a longer limit than PlayUntil's own.
    return PlayUntil([] { return Game::FinishController::Instance()->IsFinishing(); }, 180);
  }

  static std::vector<bool> Icons() {
    std::vector<bool> lit;
    // Reads each light's own flag rather than its visibility, so the answer holds even while the
    // Results panel is hidden.
    for (const Ref<Object>& slot : Named("Results")->Children()) lit.push_back(slot->Find("Lit")->IsActiveSelf());
    return lit;
  }

  static bool IsSwimmingAway(Ref<Swimmer> swimmer) {
    return swimmer->GetObject().GetInChildren<SkeletonAnimation>()->AnimationName() ==
           "RescueTowerSwimmingWithNomboCircle";
  }

  static Ref<Lifesaver> Lifeguard(std::string_view name) { return Named(name)->Get<Lifesaver>(); }
  static bool FingerIsShown() { return Game::TutorialScript::Instance()->IsShown(); }

 private:
  std::string Christen(Ref<Swimmer> swimmer) {
    // The counter only grows, so tapping the same swimmer twice renames it, say from Swimmer1 to
    // Swimmer2, and both taps still find it.
    swimmer->GetObject().SetName(fmt::format("Swimmer{}", ++_christened));
    return swimmer->GetObject().Name();
  }

  int _christened = 0;
};

TEST_F(RescueTower, TheResultVoiceCountsOnlyTheChildsRescues) {
  // The pairs sit on the edges of the voices: up to 2 rescues give one, 3 and 4 the next, and all
  // 5 the last.
  const std::pair<int, std::string> cases[] = {{0, "n-37"}, {2, "n-37"}, {3, "n-36"}, {4, "n-36"}, {5, "n-35"}};
  for (const auto& [taps, voice] : cases) {
    SCOPED_TRACE(taps);
    BootInto(kScene);
    for (int rescue = 0; rescue < taps; ++rescue) Rescue(true);
    // Swimmers left untapped fall to the lifeguards, so with 2 taps the other 3 still reach a ring
    // and the run can end.
    ASSERT_TRUE(Finishes());
    // The first two cases expect the same voice exactly once, so the list of sounds has to start
    // afresh with each boot.
    EXPECT_THAT(sounds, Contains(voice).Times(1));
    EXPECT_THAT(Icons(), Contains(true).Times(taps));
    EXPECT_FALSE(Named("Results")->IsActiveSelf());
  }
}

TEST_F(RescueTower, ALifeguardsRescueLeavesItsIconDarkAndASecondTapCountsForNothing) {
  BootInto(kScene);
  Rescue(false);
  const Ref<Swimmer> swimmer = AwaitTrouble();
  TapSwimmer(swimmer);
  TapSwimmer(swimmer);
  Play(1.5f);
  // Icons follow the order of the swimmers, not of the child's rescues: the first went to a
  // lifeguard and stays dark, the second lights.
  EXPECT_THAT(Icons(), ElementsAre(false, true, false, false, false));
  EXPECT_THAT(sounds, Contains("fx-1").Times(1));
}

TEST_F(RescueTower, OnlyTheFirstSwimmerOfARunGetsTheFingerAndTheLongWindow) {
  BootInto(kScene);
  AwaitTrouble();
  // The first window closes between 6.8 and 7.2 seconds after the trouble begins; the finger goes
  // and Mother sets out within that same span.
  Play(6.8f);
  EXPECT_TRUE(FingerIsShown());
  EXPECT_FALSE(Lifeguard("Mother")->IsOut());
  Play(0.4f);
  EXPECT_FALSE(FingerIsShown());
  EXPECT_TRUE(Lifeguard("Mother")->IsOut());

  // The scene starts again within the same app, and its first swimmer now gets the short window,
  // between 2.8 and 3.2 seconds. The memory of the first swimmer therefore outlives the scene.
  ASSERT_TRUE(GetApp().Start(kScene));
  AwaitTrouble();
  Play(2.8f);
  EXPECT_FALSE(FingerIsShown());
  EXPECT_FALSE(Lifeguard("Mother")->IsOut());
  Play(0.4f);
  EXPECT_TRUE(Lifeguard("Mother")->IsOut());
}

TEST_F(RescueTower, ATapWhileTheLifeguardIsOnTheWayIsStillTheChildsRescue) {
  BootInto(kScene);
  const Ref<Swimmer> swimmer = AwaitTrouble();
  ASSERT_TRUE(PlayUntil([] { return Lifeguard("Mother")->IsOut(); }));
  // Mother has set out by now but has not yet reached the swimmer, so the tap comes first.
  Play(1);
  TapSwimmer(swimmer);
  ASSERT_TRUE(PlayUntil([] { return !Lifeguard("Mother")->IsOut(); }));
  EXPECT_TRUE(Icons()[0]);
  EXPECT_EQ(swimmer->GetObject().GetInChildren<SkeletonAnimation>()->AnimationName(),
            "RescueTowerSwimmingWithNomboCircle");
}

TEST_F(RescueTower, ABusyLifeguardAnswersEveryCallAndOutlivesALostSwimmer) {
  BootInto(kScene);
  // With its routines stopped the controller sends no swimmers of its own, and only those dropped
  // in below matter.
  Named("Rescue")->Get<ResqueTowerController>()->StopAllRoutines();
  const Ref<Lifesaver> father = Lifeguard("Father");
  const Vec2 home = father->GetObject().Position();
  const Ref<Swimmer> swimmers[] = {DropIn({-1, -3}), DropIn({-1, -2}), DropIn({-1, -1}), DropIn({-1, 0})};
  for (const Ref<Swimmer>& swimmer : swimmers) {
    swimmer->StopAllRoutines();  // so that it calls nobody itself
    father->GoSave(swimmer);
  }
  // One loss is the first call made and the other lies between two living swimmers, so Father must
  // pass over both and still serve the rest.
  Destroy(swimmers[0]->GetObject());
  Destroy(swimmers[2]->GetObject());

  ASSERT_TRUE(PlayUntil([&] { return !father->IsOut(); }));
  EXPECT_THAT(father->GetObject().Position(), test::IsNear(home));
  // A Ref turns false once its object is destroyed, which is how a swimmer that has left is
  // recognised.
  EXPECT_TRUE(PlayUntil([&] { return !swimmers[1] && !swimmers[3]; })) << "both should have swum away";
}

TEST_F(RescueTower, ASwimmerGivesWayToALifeguardAndIsForgottenOnceGone) {
  BootInto(kScene);
  Named("Rescue")->Get<ResqueTowerController>()->StopAllRoutines();
  const Ref<Object> father = Lifeguard("Father")->GetObject();
  const auto meetFather = [&](Ref<Swimmer> swimmer) {
    TapSwimmer(swimmer);
    ASSERT_TRUE(PlayUntil([&] { return IsSwimmingAway(swimmer); }));
    // Father is put right on top of the swimmer, and the short play that follows lets the two
    // notice each other.
    father->SetPosition(swimmer->GetObject().Position());
    Play(0.2f);
  };

  const Ref<Swimmer> waiting = DropIn({2, -2});
  meetFather(waiting);
  const Vec2 place = waiting->GetObject().Position();
  // The swimmer holds still for at least 1.5 seconds from here and is moving again by 2.5.
  Play(1.5f);
  EXPECT_THAT(waiting->GetObject().Position(), test::IsNear(place));
  Play(1);
  EXPECT_GT(glm::distance(waiting->GetObject().Position(), place), 0.1f);

  const Ref<Swimmer> lost = DropIn({4, -1});
  meetFather(lost);
  // The swimmer goes while it is still holding back, and the 3 seconds below outlast that pause.
  Destroy(lost->GetObject());
  Play(3);  // the sanitizers would see a late call on it
  EXPECT_FALSE(lost);
}

TEST_F(RescueTower, PlayingAgainAfterTheEndSendsSwimmersAgain) {
  BootInto(kScene);
  ASSERT_TRUE(Finishes());
  ResqueTowerController::Instance()->PlayAgain();
  EXPECT_TRUE(AwaitTrouble());
}

TEST_F(RescueTower, OneKindOnOneBoardPlaysToTheEndWithoutADataStore) {
  BootWith("[]");
  // The store is destroyed, and a frame passes, before the scene with the controller opens, so the
  // controller never finds one.
  Destroy(Game::DataScript::Instance()->GetObject());
  Step();
  OpenScene(R"(
    - use: kit/mini-game-shell
    - {use: rescue-tower/lifeguard, name: Guard}
    - {use: rescue-tower/lifeguard, name: Mate}
    - {name: Away, at: [14, 0]}
    - {name: Icon}
    - Game.Scripts.SortingOrderSetter:
      ResqueTower.ResqueTowerController: {
        startCount: 1, spawnPoints: [.], jumpPoints: [.], timeMoveToJumpPoint: 1, finish: Away, circle: .,
        lifesavers: [Guard, Mate], jumpPosition: ., results: [Icon], resultPanel: Icon, sortingOrderSetter: .,
        withoutLifebuoy: [rescue-tower/animals/pig], withLifebuoy: [rescue-tower/animals/pig-with-ring]}
  )");
  // Nobody taps here, so the single swimmer has to be brought in by a lifeguard for the run to
  // finish.
  EXPECT_TRUE(Finishes());
}

}  // namespace
