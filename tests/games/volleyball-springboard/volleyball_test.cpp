/*
 * Plays the beach volleyball match in its real scene, after two plain checks of how long the ball
 * flies and where its shadow falls. The tests reach the match through VolleyballController, the
 * ball and the dolphins through its interface, and the family through
 * ZafisFamilyMember::Members(). Most of them wait for the ball to move before stepping in, and
 * those that want play without the first-ball lesson clear isFirsHit. Targets, the last sender and
 * the language listeners are static, so the last tests also check that leaving the scene empties
 * them.
 */
#include "engine/render/world_text.h"
#include "engine/storage/preferences.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/volleyball-springboard/module.h"
#include "games/volleyball-springboard/volleyball/ball.h"
#include "games/volleyball-springboard/volleyball/beach.h"
#include "games/volleyball-springboard/volleyball/match.h"
#include "games/volleyball-springboard/volleyball/members.h"
#include "games/volleyball-springboard/volleyball/menu.h"
#include "games/volleyball-springboard/volleyball/panels.h"
#include "games/volleyball-springboard/volleyball/skills.h"

namespace {

using namespace engine;
using namespace Volleyball;

TEST(VolleyballFlight, TimeFollowsTheOpenBands) {
  struct Case {
    float kof, distance, seconds;
  };
  // The time is kof × distance times a factor chosen by that product. 0.9 × 3 = 2.7 takes 0.8 and
  // gives 2.16; 3.5 takes 0.7, 4.5 takes 0.6 and 8 takes 0.5. The bands leave out their edges, so
  // at exactly 3 the product itself is the time, as it is at 2 and at 12.
  for (const auto [kof, distance, seconds] : {Case{0.9f, 3, 2.16f}, Case{1, 3, 3}, Case{1, 2, 2}, Case{1, 3.5f, 2.45f},
                                              Case{1, 4.5f, 2.7f}, Case{1, 8, 4}, Case{1, 12, 12}}) {
    EXPECT_NEAR(Ball::FlightTime(kof, distance), seconds, 1e-4f) << kof << " × " << distance;
  }
}

TEST(VolleyballFlight, TheShadowFollowsTheLineAndWaitsBelowAStraightDrop) {
  struct Case {
    Vec2 start, target;
    float x, y;
  };
  // From {0, 0} to {4, 2} the middle, x = 2, lies at height 1. In the last two cases start and
  // target share their x, where a slope would divide by zero; the shadow then waits at the
  // target's height, -3, even when x is off the line.
  for (const auto& [start, target, x, y] : {Case{{0, 0}, {4, 2}, 2, 1}, Case{{-2, 3}, {2, -1}, 0, 1},
                                            Case{{1, 2}, {1, -3}, 1, -3}, Case{{1, 2}, {1, -3}, 1.5f, -3}}) {
    EXPECT_FLOAT_EQ(Ball::ShadowY(start, target, x), y) << start.x << "," << start.y << " to " << target.x;
  }
}

class BeachVolleyball : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    Volleyball::Register(registry);
  }
  static VolleyballController& Match() { return *VolleyballController::Instance(); }
  static Ball& TheBall() { return *Match().Interface().ball; }
  Ref<ZafisFamilyMember> AwaitFamilyTarget(float seconds = 40) {
    // A dolphin as target makes the cast come back empty, so the wait runs on through the
    // dolphins' own passes. On a timeout the result is empty, and callers assert on it before use.
    if (!PlayUntil([] { return TheBall().Target().As<ZafisFamilyMember>() && TheBall().IsMoving(); }, seconds))
      return {};
    return TheBall().Target().As<ZafisFamilyMember>();
  }
};

TEST_F(BeachVolleyball, FirstServeGoesFromHighToADolphinAndTheHandHoldsTheFirstBall) {
  BootInto("BeachVolleyball");
  ASSERT_TRUE(PlayUntil([] { return TheBall().IsMoving(); }, 15)) << "the glide, the clouds and the count come first";
  EXPECT_FALSE(TheBall().Target()->IsFamily()) << "every serve goes to a dolphin";
  EXPECT_GT(TheBall().Position().y, 5) << "the first serve drops from high above";

  const auto member = AwaitFamilyTarget();
  ASSERT_TRUE(member);
  ASSERT_TRUE(PlayUntil([] { return Match().Tutor()->IsShowing(); }, 2));
  // The lesson holds the ball under its own name, Hand, which keeps it apart from other holds such
  // as that of the pause panel.
  EXPECT_TRUE(TheBall().IsHeldBy(Ball::Hold::Hand));
  const Vec2 held = TheBall().Position();
  Play(2);
  EXPECT_EQ(TheBall().Position(), held) << "the ball waits for the tap";

  TapOn(member->GetObject().Path());
  Play(0.2f);
  EXPECT_FALSE(Match().Tutor()->IsShowing());
  EXPECT_TRUE(member->RedyGo());
  ASSERT_TRUE(PlayUntil([] { return TheBall().Target() && !TheBall().Target()->IsFamily(); }, 10))
      << "a ready member hits it straight back";
  EXPECT_TRUE(MenuController::IsEasy()) << "the beach turns to the easy match once the normal start has begun";
  EXPECT_FLOAT_EQ(DolphinsFamilyMember::Probability(), 0.55f) << "so the dolphins miss the family's balls more often";
}

TEST_F(BeachVolleyball, TheCrabWalksClearOfTheDolphinsRings) {
  BootInto("BeachVolleyball");
  // 120 looks a quarter of a second apart cover 30 s of the crab's walk.
  for (int step = 1; step <= 120; ++step) {
    Play(0.25f);
    const Rect crab = Named("Crab/CrabHolder/Crab/CrabShell")->Get<Renderer>()->Bounds();
    for (const auto* ring :
         {"Dolphins/Blue/Ring", "Dolphins/Blue/Ring2", "Dolphins/Pink/Ring", "Dolphins/Pink/Ring2"}) {
      ASSERT_FALSE(crab.Overlaps(Named(ring)->Get<Renderer>()->Bounds())) << ring << ", " << step * 0.25f << " s in";
    }
  }
}

TEST_F(BeachVolleyball, PauseDuringAFallHoldsThePointAndClosingDoesNotFreeTheHandsBall) {
  BootInto("BeachVolleyball");
  // Let the first ball to the family fall: the lesson is closed by hand first.
  const auto member = AwaitFamilyTarget();
  ASSERT_TRUE(member);
  ASSERT_TRUE(PlayUntil([] { return Match().Tutor()->IsShowing(); }, 2));
  // Closes the lesson without making the member ready, so the ball is let go and nobody hits it.
  Match().Tutor()->f_DeActiveTutor();
  // No target but still moving is what tells a falling ball from one on its way to a player.
  ASSERT_TRUE(PlayUntil([] { return !TheBall().Target() && TheBall().IsMoving(); }, 10)) << "it falls";

  const auto pause = Match().Interface().pausePanel;
  pause->ShowPanel();
  // Longer than the fall would need, so a bounce that ignored the pause would have scored by now.
  Play(3);
  EXPECT_EQ(Match().GetScore().SecondPlayer(), 0) << "the bounce waits behind the panel";
  pause->OnPlayRestart_ButtonClick();
  ASSERT_TRUE(PlayUntil([] { return Match().GetScore().SecondPlayer() == 1; }, 5));

  // The hand's hold outlasts the panel's.
  TheBall().Pause(Ball::Hold::Hand);
  pause->ShowPanel();
  Play(1);
  pause->OnPlayRestart_ButtonClick();
  Play(1);
  EXPECT_TRUE(TheBall().IsHeldBy(Ball::Hold::Hand));
  TheBall().Restore(Ball::Hold::Hand);
}

TEST_F(BeachVolleyball, FiveMissesEndWithStarsAndTheDolphinsPoints) {
  BootInto("BeachVolleyball");
  // Both steps are needed for a match that nobody touches: a lesson still on show would hold the
  // ball and wait for a tap that does not come.
  if (const auto tutor = Match().Tutor()) tutor->GetObject().SetActive(false);
  Match().isFirsHit = false;
  ASSERT_TRUE(PlayUntil([] { return Match().GetScore().IsWin(); }, 200)) << "nobody taps, so the dolphins win";
  EXPECT_EQ(Match().GetScore().SecondPlayer(), 5);
  EXPECT_FALSE(TheBall().GetObject().IsActiveSelf());
  ASSERT_TRUE(PlayUntil([] { return Game::FinishController::Instance()->IsFinishing(); }, 3))
      << "stars after a loss too";
}

TEST_F(BeachVolleyball, ADrawSkipsTheLastTargetAndCopesWithShortTeams) {
  BootInto("BeachVolleyball");
  const auto a = Object::Create("A");
  const auto b = Object::Create("B");
  const std::vector<Ref<Object>> both{a, b};
  // The draw is random, so it is repeated; a single lucky pick of b would prove nothing.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(f_EliminatingRandom(a, both), b) << "never the one just sent to";
  EXPECT_EQ(f_EliminatingRandom(a, std::vector<Ref<Object>>{a}), a) << "the only one is drawn, not drawn for ever";
  EXPECT_FALSE(f_EliminatingRandom(a, std::vector<Ref<Object>>{})) << "nobody to draw";
  EXPECT_FALSE(Feature::Some(std::vector<Ref<Object>>{})) << "no pick from nobody";
  EXPECT_EQ(Feature::Some(std::vector<Ref<Object>>{b}), b);
}

TEST_F(BeachVolleyball, ADroppedPassScoresForTheFamilyWithNobodyToCheer) {
  BootInto("BeachVolleyball");
  ASSERT_TRUE(PlayUntil([] { return TheBall().IsMoving(); }, 15));
  const auto& dolphins = Match().Interface().Dolphins;
  // A pass from one dolphin that the other drops: the sender is no member of the family.
  VolleyballController::WhoSubmit() = dolphins[0];
  // No chance of a catch, together with the hoax flag, makes this dolphin drop the ball for
  // certain.
  DolphinsFamilyMember::Probability() = 0;
  dolphins[1]->IsHoax = true;
  dolphins[1]->CatchBall(Match().Interface().ball);
  ASSERT_TRUE(PlayUntil([] { return Match().GetScore().FirstPlayer() == 1; }, 5)) << "the ball still comes down";
}

TEST_F(BeachVolleyball, APowerOutlastsTheDolphinsSendOverAndGoesWithTheFamilys) {
  BootInto("BeachVolleyball");
  ASSERT_TRUE(PlayUntil([] { return TheBall().IsMoving(); }, 15));
  Match().isFirsHit = false;
  const auto button = UiSkillButton::Buttons().front();
  ASSERT_TRUE(PlayUntil([&] { return button->IsSelectable(); }, 25)) << "the button fills first";
  TapOn("PanelInGame/Skills/Power");
  ASSERT_TRUE(button->IsActive());
  // The power readies the whole family at once, with no tap on any member.
  for (const auto& member : ZafisFamilyMember::Members()) ASSERT_TRUE(member->RedyGo());

  // Without a power a send-over by the dolphins clears the family's readiness, as the early-tap
  // test below shows. An active power must survive it, or it would be gone before the ball
  // arrived.
  Match().Interface().Dolphins[0]->BallToEnemy(Match().Interface().ball);
  for (const auto& member : ZafisFamilyMember::Members()) EXPECT_TRUE(member->RedyGo()) << "ready without a tap";

  const auto sender = ZafisFamilyMember::Members().front();
  // The family's own send-over is what spends the power: readiness, effects and the button's
  // active state go together.
  sender->BallToEnemy(Match().Interface().ball);
  for (const auto& member : ZafisFamilyMember::Members()) {
    EXPECT_FALSE(member->RedyGo());
    EXPECT_TRUE(member->Efects.empty()) << "the power is used up";
  }
  EXPECT_FALSE(button->IsActive()) << "and its button cools down again";
}

TEST_F(BeachVolleyball, ABallHeldBeforeTheFirstServeWaitsAndTheStarsComeWithoutThePanels) {
  BootInto("BeachVolleyball");
  TheBall().Pause();
  // A held ball does not travel, so the target, set when the serve is thrown, is the sign to wait
  // for.
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(TheBall().Target()); }, 15)) << "the serve is thrown";
  const Vec2 held = TheBall().Position();
  Play(2);
  EXPECT_EQ(TheBall().Position(), held) << "and held";
  TheBall().Restore();
  Play(0.5f);
  EXPECT_NE(TheBall().Position(), held);

  // Without the pause panel, the end still reaches the finish panel.
  Destroy(Helpers::Find("PausePanel"));
  // Lets the removal of the panel take effect before the match ends and goes looking for it.
  Play(0.1f);
  for (int i = 0; i < Score::MaxScore; ++i) Match().GetScore().AddQuietlyToFirst();
  ASSERT_TRUE(PlayUntil([] { return Game::FinishController::Instance()->IsFinishing(); }, 3));
}

TEST_F(BeachVolleyball, CallsLeftWaitingWhenTheSceneGoesDoNothing) {
  BootInto("BeachVolleyball");
  bool called = false;
  {
    const auto owner = Object::Create("Owner");
    // The call is tied to its owner. The owner is destroyed before the second is up, so the call
    // must be dropped and not made later.
    Feature::Invoke(1, {owner, [&called] { called = true; }});
    Destroy(owner);
  }
  ZafisFamilyMember::Members().front()->UnSelect();  // its idle comes a second later
  // The handler flips the flag instead of setting it. After the reset below, a late second call
  // would turn it true again and fail the last check.
  Feature::Invoke(0, {VolleyballController::Instance(), [&called] { called = !called; }});
  EXPECT_TRUE(called) << "no wait is at once";
  called = false;
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::Map);
  // Three seconds outlast both of the one-second waits left behind.
  Play(3);
  EXPECT_FALSE(called);
}

TEST_F(BeachVolleyball, AnEarlyTapThatASendOverUndoesLeavesNoRingAndNoSwing) {
  BootInto("BeachVolleyball");
  ASSERT_TRUE(PlayUntil([] { return TheBall().IsMoving(); }, 15));
  Match().isFirsHit = false;
  const auto early = ZafisFamilyMember::Members().front();
  // The ball is not yet on its way to the family, so this tap gives a readiness that the next
  // send-over takes back.
  TapOn(early->GetObject().Path());
  Play(0.1f);
  ASSERT_TRUE(early->RedyGo());
  ASSERT_TRUE(early->IsHighlighted());

  Match().Interface().Dolphins[0]->BallToEnemy(Match().Interface().ball);
  for (const auto& member : ZafisFamilyMember::Members()) {
    EXPECT_FALSE(member->RedyGo());
    EXPECT_FALSE(member->IsHighlighted()) << member->GetObject().Name() << " shows a ring it no longer means";
    // Readiness, ring and state have to fall together. A state left active would have the member
    // swing although its readiness is gone.
    EXPECT_EQ(member->State, PlayerState::NonActive) << "and would swing at a ball it lets fall";
  }
}

TEST_F(BeachVolleyball, AtTheEndThePauseIsOverAtOnceAndTheBallFliesNoMore) {
  BootInto("BeachVolleyball");
  ASSERT_TRUE(PlayUntil([] { return TheBall().IsMoving(); }, 15));
  Match().isFirsHit = false;
  // Gives one member a ring, so that the check after the end has something to find cleared.
  ZafisFamilyMember::Members().front()->Select();
  const auto pause = Match().Interface().pausePanel;
  pause->ShowPanel();
  // Two steps leave the panel in the middle of its entrance, the moment at which an end of the
  // match could leave it stuck on the screen with its hold on the ball.
  Step(2);  // on its way in
  for (int i = 0; i < Score::MaxScore; ++i) Match().GetScore().AddQuietlyToFirst();
  Step(2);
  EXPECT_FALSE(pause->GetObject().IsActiveSelf()) << "the panel on its way in goes again";
  EXPECT_FALSE(TheBall().IsMoving()) << "no catch, no splash behind the stars";
  EXPECT_FALSE(TheBall().IsHeld()) << "the panel's hold went with it";
  for (const auto& member : ZafisFamilyMember::Members()) EXPECT_FALSE(member->IsHighlighted());

  TapOn("PanelInGame/Pause");
  Play(0.2f);
  EXPECT_FALSE(pause->GetObject().IsActiveSelf()) << "the pause button answers no more";
  ASSERT_TRUE(PlayUntil([] { return Game::FinishController::Instance()->IsFinishing(); }, 3));
  EXPECT_FALSE(pause->GetObject().IsActiveSelf());
}

TEST_F(BeachVolleyball, TheFinalScoreShowsAgainAfterItFaded) {
  BootInto("BeachVolleyball");
  const auto panel = Match().Interface().winPanel;
  const auto text = Named("WinPanel/Score")->Get<WorldText>();
  panel->ShowPanel();
  // Long enough for the score to fade out and switch itself off; showing it again must undo both,
  // the switch and the alpha.
  Play(2.5f);
  ASSERT_FALSE(text->IsEnabled());
  panel->ShowPanel();
  EXPECT_TRUE(text->IsEnabled());
  EXPECT_FLOAT_EQ(text->GetColor().a, 1) << "a second show is not invisible";
}

TEST_F(BeachVolleyball, ADoubleTapOnAMemberCountsAsTwoTaps) {
  BootInto("BeachVolleyball");
  ASSERT_TRUE(PlayUntil([] { return TheBall().IsMoving(); }, 15));
  int doubles = 0;
  Match().Selector().OnDoubleClick().Add({kForever, [&doubles](const Ref<Player>&) { ++doubles; }});
  const auto member = ZafisFamilyMember::Members().front();
  TapOn(member->GetObject().Path());
  // No time passes between the two taps, so the second falls within the span of a double tap. It
  // counts as one double, and it must not undo the readiness won by the first.
  TapOn(member->GetObject().Path());
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(Match().Selector().LastSelected(), Ref<Player>(member)) << "the second tap is the last one";
  EXPECT_TRUE(member->RedyGo());
}

TEST_F(BeachVolleyball, AFailingButtonHandlerIsLoggedAndTheButtonGoesOn) {
  BootInto("BeachVolleyball");
  Play(1);
  const auto button = Named("PanelInGame/Pause")->Get<ScaleButton>();
  // The exception is caught where the button calls its handlers; if it got out, it would end the
  // test here, and the pause panel might not open.
  button->OnClick().Add({kForever, [](const Ref<Object>&) { throw std::runtime_error("broken"); }});
  TapOn("PanelInGame/Pause");
  EXPECT_TRUE(TookError("OnClick Error"));
  EXPECT_TRUE(Match().Interface().pausePanel->GetObject().IsActiveSelf()) << "the scene's own handlers still ran";
}

TEST_F(BeachVolleyball, LookUpsThatFindNothingAreLoggedAndPassedOver) {
  BootInto("BeachVolleyball");
  EXPECT_TRUE(Helpers::Find("PausePanel")) << "a hidden panel is found too";
  EXPECT_FALSE(Helpers::Find("PausePanel")->IsActiveSelf());

  // There is no starting place to return to until the clouds have parted once, so the call logs
  // that and changes nothing.
  MenuController::Instance()->Clouds()->f_ReturnToStartPos();
  EXPECT_TRUE(TookError("no start to go back to")) << "before the clouds first parted";

  const auto dolphin = Match().Interface().Dolphins[0];
  Destroy(dolphin->GetObject().Child(0));
  // The child must really be gone before the leap, and the removal takes effect with the step.
  Step();
  dolphin->Leap();
  EXPECT_TRUE(TookError("no first child to leap with"));

  MenuController::Instance()->Countdown()->f_Start(4);
  Play(4.5f);
  EXPECT_TRUE(TookError("no word for step 4")) << "a count longer than its words";
}

TEST_F(BeachVolleyball, TheSceneTakesItsTargetsSenderAndListenersWithIt) {
  BootInto("BeachVolleyball");
  ASSERT_TRUE(PlayUntil([] { return TheBall().IsMoving(); }, 15));
  Match().isFirsHit = false;
  // Each send-over remembers its target for the next draw: the dolphins' fills one of the two
  // fields checked below, the family's the other.
  Match().Interface().Dolphins[0]->BallToEnemy(Match().Interface().ball);
  ZafisFamilyMember::Members().front()->BallToEnemy(Match().Interface().ball);
  VolleyballController::WhoSubmit() = ZafisFamilyMember::Members().front();
  ASSERT_TRUE(Player::Statics().lastTargetDelph && Player::Statics().lastTargetZafis);
  MenuController::Instance()->ExitButton_Click();
  Step();
  ASSERT_TRUE(Localization::OnLocalizationChange().HasListeners()) << "the exit question listens";

  QEL::SceneLoader::SwitchToScene(QEL::Scenes::Map);
  ASSERT_TRUE(Arrives("Map"));
  // These fields outlive the scene. Left filled, they would carry players of a scene that is gone
  // into the next match.
  EXPECT_FALSE(Player::Statics().lastTargetDelph);
  EXPECT_FALSE(Player::Statics().lastTargetZafis);
  EXPECT_FALSE(VolleyballController::WhoSubmit());
  EXPECT_FALSE(Localization::OnLocalizationChange().HasListeners());
}

TEST_F(BeachVolleyball, TheExitQuestionSpeaksTheGamesLanguageAndEscapeLeadsToTheMap) {
  BootInto("BeachVolleyball");
  MenuController::Instance()->ExitButton_Click();
  Play(0.1f);
  const auto question = Helpers::Find<WorldText>("Question");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->GetText(), "Exit?");
  Localization::Set(Local::RUS);
  // The text changes within the call, with no frame stepped, since the open question listens for
  // the change of language.
  EXPECT_EQ(question->GetText(), "Выйти?");
  EXPECT_EQ(Preferences::GetString(Localization::Key), "RUS");
  Localization::Set(Local::GER);
  // German has no wording of its own here, so the question goes back to the English one instead of
  // keeping the Russian or turning blank.
  EXPECT_EQ(question->GetText(), "Exit?");

  Play(1);
  Strike(Key::Escape);
  EXPECT_TRUE(Arrives("Map"));
}

}  // namespace
