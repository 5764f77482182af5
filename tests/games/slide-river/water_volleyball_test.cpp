/*
 * Plays the water volleyball mini game in a simulated app and checks scoring, results, ball,
 * opponent and arrow behaviour. Most tests boot either the real scene by name or a small court
 * built from text, wait for the rally to start, then push the match into a chosen state through
 * the controller or the ball. They step game time with Play or PlayUntil and read back points,
 * object states, fill amounts and the recorded sounds. Boot, rally start and forced state have to
 * come in that order, because a ball or a point placed before the rally would not meet a running
 * match.
 */
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "engine/ui/hit_test.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/water-volleyball/module.h"
#include "games/slide-river/water-volleyball/water_volleyball_controller.h"

namespace {

using namespace engine;
using namespace WaterVolleyball;
using test::IsNear;
using testing::Contains;
using testing::ElementsAre;

constexpr char kScene[] = "WaterVolleyball";

/// A small court whose targets lie far out in the water, so that every hit but the first serve lands out of reach.
std::string Court(std::string_view matchFields, std::string_view playerClips = "water-volleyball/players") {
  // The text goes through fmt, so a literal brace is doubled and {{name: Near}} comes out as
  // {name: Near}. {0} takes the match fields at the very end, and {1} takes the clips for both
  // players. The numbers depend on each other: a Reach box 2.2 wide around x = -4 covers -5.1 to
  // -2.9, while the targets stand at 20 and 24 on either side, still above the water, which is 60
  // wide and so spans -30 to 30.
  return fmt::format(R"([
    {{use: kit/mini-game-shell}},
    {{name: Near, at: [-20, 0]}},
    {{name: Away, at: [20, 0]}},
    {{name: Behind, at: [-24, 0]}},
    {{name: Beyond, at: [24, 0]}},
    {{name: Player, at: [-4, -3], Rigidbody: {{type: kinematic}},
      WaterVolleyball.MovementComponent: {{rigidbody2D: .}},
      children: [
        {{use: cast/nombo, name: Nombo, with: {{animation: ~}}, SkeletonAnimation: {{clips: {1}}},
          WaterVolleyball.VolleyballPlayer: {{ballInTriggerChecker: ../Reach, skeletonAnimation: .}}}},
        {{name: Reach, at: [0, 1.1], BoxCollider: {{size: [2.2, 2.4], trigger: true}}, WaterVolleyball.BallInTriggerChecker: }}]}},
    {{name: Friend, at: [4, -3], Rigidbody: {{type: kinematic}},
      WaterVolleyball.MovementComponent: {{rigidbody2D: .}},
      WaterVolleyball.EnemyMovementController: {{movementComponent: .}},
      WaterVolleyball.EnemyChanceController: {{chances: [0.2, 0.9]}},
      children: [
        {{use: cast/visitor, name: Visitor, with: {{animation: ~}}, SkeletonAnimation: {{clips: {1}}},
          WaterVolleyball.VolleyballPlayer: {{ballInTriggerChecker: ../Reach, skeletonAnimation: .}}}},
        {{name: Reach, at: [0, 1.1], BoxCollider: {{size: [2.2, 2.4], trigger: true}}, WaterVolleyball.BallInTriggerChecker: }}]}},
    {{name: Ball, Rigidbody: {{enabled: false, freezeRotation: true}}, CircleCollider: {{radius: 0.45}},
      WaterVolleyball.Ball: {{rigidbody2D: ., ballView: .}}, WaterVolleyball.BallView: {{root: Spin, spriteRendererTransform: Spin/Picture}},
      children: [{{name: Spin, children: [{{name: Picture, SpriteRenderer: props/toys/volleyball}}]}}]}},
    {{name: Surface, at: [0, -3.65], BoxCollider: {{size: [60, 1.2]}}, WaterVolleyball.Water: }},
    {{name: Sparkle, active: false, ParticleSystem: {{}}}},
    {{name: Stars, active: false, ParticleSystem: {{}}}},
    {{name: Black, active: false, Dim: {{color: "#00000000"}}}},
    {{name: Hud, Canvas: {{mode: Camera}}, children: [
      {{name: Mine, Image: {{color: "#ffffff40"}}}}, {{name: Mine2, Image: {{color: "#ffffff40"}}}}, {{name: Mine3, Image: {{color: "#ffffff40"}}}},
      {{name: Theirs, Image: {{color: "#ffffff40"}}}}, {{name: Theirs2, Image: {{color: "#ffffff40"}}}}, {{name: Theirs3, Image: {{color: "#ffffff40"}}}},
      {{name: Seconds, Text: {{text: ""}}}},
      {{name: Window, active: false, at: [1400, 0], Image: {{}}, children: [
        {{name: Portrait, scale: 50, SkeletonAnimation: {{rig: cast/walker, skin: Nombo}}}},
        {{name: Score, Text: {{text: ""}}}}, {{name: Fill, Image: {{fillAmount: 0}}}}, {{name: Ticket, at: [200, 0]}},
        {{name: Ok, RectTransform: {{size: 100}}, Image: {{}}, Button: {{onClick: Match.OkButtonEvent}}}}]}}]}},
    {{use: kit/countdown}},
    {{name: Match, WaterVolleyball.WaterVolleyballController: {{
      countdown: Countdown, ball: Ball, playerTriggerChecker: Player/Reach, enemyTriggerChecker: Friend/Reach,
      enemyMovementController: Friend, enemyChanceController: Friend,
      enemyCharacterSkeleton: Friend/Visitor, nomboCharacterSkeleton: Player/Nombo,
      ballEffect: Sparkle, timer: Seconds, black: Black, resultsWindow: Window, ticketIcon: Ticket,
      progress: Window/Fill, menuCharacter: Window/Portrait, starts: Stars, result: Window/Score, {0}}}}}]
  )",
                     matchFields, playerClips);
}

// A court with nothing left out. The child's hits aim at the positive side and the opponent's at
// the negative side. Three icons a side match the three points that end a match; the test of
// missing parts passes shorter lists instead.
constexpr char kWholeCourt[] =
    "playTimeSec: 60, playerTargets: [Away, Beyond], enemyTargets: [Near, Behind], avaliableSkins: [DogBoy], "
    "playerBallIcons: [Mine, Mine2, Mine3], enemyBallIcons: [Theirs, Theirs2, Theirs3]";

// Shared fixture. Its static helpers look objects up afresh on each call, so they keep working
// after a test boots a second scene; a Ref kept from before that boot would belong to the old one.
class WaterVolleyballTest : public test::GameTest {
 protected:
  // The seed is read here, while the app is being set up, so a test has to assign it before it
  // boots. The module is registered here too, so that the scene text can name its components.
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    options.seed = seed;
    WaterVolleyball::Register(registry);
  }

  /// The random source of the next boot.
  uint64_t seed = 1;

  // Gives null when the scene holds no controller, whereas TheBall below takes the front of the
  // list unchecked and needs a ball to exist.
  static Ref<WaterVolleyballController> Match() {
    const auto matches = Stage::FindAll<WaterVolleyballController>();
    return matches.empty() ? nullptr : matches.front();
  }
  static Ref<Ball> TheBall() { return Stage::FindAll<Ball>().front(); }
  static Ref<Rigidbody> Body(std::string_view name) { return Named(name)->Get<Rigidbody>(); }
  static float FillOfBar(std::string_view path) { return Named(path)->Get<Image>()->FillAmount(); }

  /// Sets a value that only a scene gives.
  static void SetPlayTime(float seconds) { *Fields::Of(*Match()).FindField<float>("playTimeSec") = seconds; }

  // Gives up after ten seconds of game time and returns false, which is why callers wrap it in
  // ASSERT_TRUE: the rest of a test means nothing without a rally.
  bool RallyStarts() {
    return PlayUntil([] { return Match()->IsRallyOn(); }, 10);
  }

  /// Drops the ball into the water where no one can reach it.
  bool DropOutOfReach() {
    // Spawn makes the ball pushable again, and landing in the water ends that, so the wait below
    // sees exactly this fall. At x = 12 the ball is well past the opponent's box on the small
    // court, which ends at 5.1.
    TheBall()->Spawn({12, 0});
    return PlayUntil([] { return !TheBall()->CanBePushed(); }, 5);
  }

  // Counts over the whole run so far. A test that cares about one moment takes the count first and
  // compares the difference.
  int Count(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
};

TEST_F(WaterVolleyballTest, AWinOfThreeToOneFillsTheBarAndBurstsTheStarsAtTheTicket) {
  BootInto(kScene);
  ASSERT_TRUE(RallyStarts());
  // Switched on by hand, so that finding it off after the results proves that they hid it.
  Named("LeftFinger")->SetActive(true);
  // Child, friend, child, child: the score goes 1-0, 1-1, 2-1, 3-1, and the third point of one
  // side opens the results without any further call.
  for (const bool child : {true, false, true, true}) Match()->CountPoints(child);
  EXPECT_TRUE(Match()->IsWindowShowed());
  EXPECT_FALSE(Named("LeftFinger")->IsActiveSelf()) << "the hints go with the results";
  EXPECT_FALSE(Named("LeftButton")->IsActiveSelf() || Named("RightButton")->IsActiveSelf())
      << "and the arrows, which would stand over the finish panel";
  EXPECT_TRUE(Match()->IsPlayerWin());

  // Long enough for the window to slide in, the bar to fill and the stars to burst, which the
  // checks below expect to be finished.
  Play(3.5f);
  EXPECT_EQ(Named("Window/Score")->Get<Text>()->GetText(), "3/3");
  EXPECT_FLOAT_EQ(FillOfBar("Window/BarFill"), 1);
  EXPECT_THAT(Named("Window")->LocalPosition().x, testing::FloatNear(31.4f, 0.01f));
  EXPECT_THAT(Named("TicketStars")->Position(), IsNear(Named("Ticket")->Position()));
  EXPECT_THAT(sounds, Contains("n-7").Times(1));
  EXPECT_THAT(sounds, Contains("StarsSound").Times(1));
  EXPECT_THAT(sounds, Contains("n-52").Times(1));
  EXPECT_EQ(Named("NomboBall3")->Get<Image>()->GetColor(), kWhite);
  // One friend point lights the first icon only, so the second and third must still look alike.
  // Comparing them with each other avoids repeating the unlit alpha of the scene.
  EXPECT_EQ(Named("FriendBall2")->Get<Image>()->GetColor().a, Named("FriendBall3")->Get<Image>()->GetColor().a);

  TapOn("Window/Ok");
  Play(0.5f);
  EXPECT_FALSE(Named("Window")->IsActiveSelf());
  EXPECT_FALSE(Named("Black")->IsActiveSelf());
  EXPECT_TRUE(Game::FinishController::Instance()->IsFinishing());
}

TEST_F(WaterVolleyballTest, AnOkTappedWhileTheLastPointFliesStillLightsItsBall) {
  BootInto(kScene);
  ASSERT_TRUE(RallyStarts());
  for (int point = 0; point < 3; ++point) Match()->CountPoints(true);
  // Ok becomes usable before the sparkle arrives. The next assertion makes sure that the tap
  // really falls into that gap, otherwise the test would pass without testing it.
  ASSERT_TRUE(PlayUntil([] { return Match()->CanOkBePressed(); }, 1));
  ASSERT_TRUE(Named("PointSparkle")->IsActiveSelf()) << "the sparkle is still on its way";

  TapOn("Window/Ok");
  Play(0.5f);
  for (const char* icon : {"NomboBall1", "NomboBall2", "NomboBall3"}) {
    EXPECT_EQ(Named(icon)->Get<Image>()->GetColor(), kWhite) << icon;
  }
  // The friend scored nothing, so closing early must light the child's last ball and leave this
  // one dim.
  EXPECT_LT(Named("FriendBall1")->Get<Image>()->GetColor().a, 1);
  EXPECT_FALSE(Named("PointSparkle")->IsActiveSelf());
}

TEST_F(WaterVolleyballTest, TimeRunningOutAtOneAllIsTheChildsWinWithAThirdOfTheBarAndNoStars) {
  BootInto(kScene);
  ASSERT_TRUE(RallyStarts());
  Match()->CountPoints(true);
  Match()->CountPoints(false);
  // Shortens the running match, so the clock ends it at 1-1 instead of a third point.
  SetPlayTime(0.3f);
  // Taken beforehand because the whistle may already have sounded earlier in the match; only the
  // one at the end is of interest.
  const int whistles = Count("sfx_whistle");
  ASSERT_TRUE(PlayUntil([] { return Match()->IsWindowShowed(); }, 2));
  EXPECT_EQ(Count("sfx_whistle"), whistles + 1);
  EXPECT_TRUE(Match()->IsPlayerWin());

  Play(5);
  // The bar shows the child's points out of three, so one point gives 1/3. A draw counts as a win
  // but leaves the bar short, and the stars stay away.
  EXPECT_NEAR(FillOfBar("Window/BarFill"), 1.f / 3, 0.001f);
  EXPECT_THAT(sounds, Contains("n-7").Times(1));
  EXPECT_THAT(sounds, Contains("StarsSound").Times(0));
  EXPECT_THAT(sounds, Contains("n-52").Times(0));
  EXPECT_FALSE(Named("TicketStars")->IsActiveSelf());
}

TEST_F(WaterVolleyballTest, OkWaitsForTheVerdictAndTheResultsStartOnlyOnce) {
  BootInto(kScene);
  ASSERT_TRUE(RallyStarts());
  for (int point = 0; point < 3; ++point) Match()->CountPoints(false);
  // The third point has already begun the results, so this second call must change nothing; a
  // restart would show up as another "n-8" below.
  Match()->CallResultsWindow();
  Play(0.3f);
  // Comes 0.3 seconds in, before Ok is accepted, and must be ignored rather than remembered: the
  // window is still open half a second later.
  Match()->OkButtonEvent();
  Play(0.5f);
  EXPECT_TRUE(Named("Window")->IsActiveSelf());
  EXPECT_FALSE(Match()->IsPlayerWin());
  EXPECT_THAT(sounds, Contains("n-8").Times(1));

  // The same call, now 0.8 seconds in, closes the window and starts the finish.
  Match()->OkButtonEvent();
  Play(0.3f);
  EXPECT_FALSE(Named("Window")->IsActiveSelf());
  EXPECT_THAT(sounds, Contains("n-8").Times(1));
  EXPECT_TRUE(Game::FinishController::Instance()->IsFinishing());
}

TEST_F(WaterVolleyballTest, NoPointCountsOnceTheResultsHaveBegun) {
  BootInto(kScene);
  ASSERT_TRUE(RallyStarts());
  SetPlayTime(0.05f);
  ASSERT_TRUE(PlayUntil([] { return Match()->IsWindowShowed(); }, 1));
  // The ball still falls and lands after the results have begun, so the zero score below shows
  // that the landing is ignored, not that it never happened.
  ASSERT_TRUE(DropOutOfReach());
  Play(4);
  EXPECT_EQ(Match()->PlayerPoints() + Match()->EnemyPoints(), 0);
  EXPECT_EQ(Named("Window/Score")->Get<Text>()->GetText(), "0/3");
  EXPECT_FLOAT_EQ(FillOfBar("Window/BarFill"), 0);
}

TEST_F(WaterVolleyballTest, ABallThatLandsWithLessThanASecondLeftEndsTheMatchWithoutAnotherCountdown) {
  BootInto(kScene);
  ASSERT_TRUE(RallyStarts());
  SetPlayTime(0.8f);
  // Marks the ball as last hit by the child, so the landing on the far side gives the child the
  // point checked below.
  TheBall()->SetPlayerBall(true);
  const int counts = Count("sfx_countdown");
  ASSERT_TRUE(DropOutOfReach());
  EXPECT_EQ(Match()->PlayerPoints(), 1);
  EXPECT_TRUE(Match()->IsWindowShowed());
  // Leaves time for a countdown to begin, so that an unchanged count means that none was started.
  Play(5);
  EXPECT_EQ(Count("sfx_countdown"), counts);
}

TEST_F(WaterVolleyballTest, TheFirstServeGoesToTheChildLaterHitsToTheTargetsAndEachRallyGuessesAfresh) {
  BootWith(Court(kWholeCourt));
  ASSERT_TRUE(RallyStarts());
  // Nobody moves: the serve comes to Nombo, who knocks it to a far target; the opponent runs, but not that far.
  ASSERT_TRUE(PlayUntil([] { return !TheBall()->CanBePushed(); }, 8));
  // Two hit sounds: the serve itself and Nombo's return. A third would mean that the opponent had
  // reached the ball.
  EXPECT_EQ(Count("nom1") + Count("nom2") + Count("nom3"), 2);
  EXPECT_EQ(Match()->PlayerPoints() + Match()->EnemyPoints(), 1);
  EXPECT_GT(TheBall()->GetObject().Position().x, 15);
  const auto chance = Named("Friend")->Get<EnemyChanceController>();
  // The chances are 0.2 and 0.9, so one step has been taken during this rally. Just over a second
  // after the landing the guess is back at 0.2.
  EXPECT_FLOAT_EQ(chance->Probability(), 0.9f);
  Play(1.1f);
  EXPECT_FLOAT_EQ(chance->Probability(), 0.2f);

  // In the next rally the serve goes to a target of the child's side, which Nombo, standing still, does not reach.
  ASSERT_TRUE(PlayUntil([] { return Match()->IsRallyOn() && TheBall()->CanBePushed(); }, 8));
  // Works only after the wait above for a pushable ball. Without it the old ball, still in the
  // water, would satisfy this condition at once.
  ASSERT_TRUE(PlayUntil([] { return !TheBall()->CanBePushed(); }, 8));
  EXPECT_EQ(Match()->EnemyPoints(), 1);
}

TEST_F(WaterVolleyballTest, TheOpponentsGuessStepsThroughItsChancesAndStartsAgainWithARally) {
  OpenScene("[{name: Chance, WaterVolleyball.EnemyChanceController: {chances: [0.2, 0.5, 0.9]}}]");
  const auto chance = Named("Chance")->Get<EnemyChanceController>();
  std::vector<float> steps;
  // Reads before stepping, so four reads cover three chances and the last one repeats: the step
  // stops at the end of the list and does not wrap.
  for (int hit = 0; hit < 4; ++hit, chance->NextStep()) steps.push_back(chance->Probability());
  EXPECT_THAT(steps, ElementsAre(0.2f, 0.5f, 0.9f, 0.9f));
  chance->ClearProbability();
  EXPECT_FLOAT_EQ(chance->Probability(), 0.2f);

  OpenScene("[{name: Chance, WaterVolleyball.EnemyChanceController: {chances: []}}]");
  const auto none = Named("Chance")->Get<EnemyChanceController>();
  none->NextStep();
  EXPECT_FLOAT_EQ(none->Probability(), 1);  // the opponent goes where the ball goes
}

TEST_F(WaterVolleyballTest, ABallInTheWaterIsOutOnceUntilItIsServedAgain) {
  BootWith(Court(kWholeCourt));
  const Ref<Ball> ball = TheBall();
  int falls = 0;
  ball->OnFallInWater().Add({kForever, [&] { ++falls; }});
  ASSERT_TRUE(RallyStarts());
  ASSERT_TRUE(DropOutOfReach());
  Play(3);
  EXPECT_EQ(falls, 1);

  const Vec2 place = Body("Ball")->Position();
  // A push on a ball lying in the water has no effect; half a second later the body has not moved.
  ball->PushTo({0, 0}, 45);
  Play(0.5f);
  EXPECT_THAT(Body("Ball")->Position(), IsNear(place));

  ball->Spawn({12, 2});
  // An accepted push hands the ball to the other side, plays one of three hit sounds and sets the
  // picture spinning. Side and count are noted first because the serve and its hits have already
  // changed them.
  const bool side = ball->IsPlayerBall();
  const int hits = Count("nom1") + Count("nom2") + Count("nom3");
  ball->PushTo({14, 2}, 60);
  EXPECT_NE(ball->IsPlayerBall(), side);
  EXPECT_EQ(Count("nom1") + Count("nom2") + Count("nom3"), hits + 1);
  EXPECT_GT(Tweens::Of(Named("Ball/Spin")).Count(), 0);
}

TEST_F(WaterVolleyballTest, AnArrowHeldMovesNomboUpToItsBorderAndTheOpponentStopsByItsTarget) {
  BootInto(kScene);
  // Before the first serve, the opponent runs to where it is sent, and no further.
  Named("Friend")->Get<EnemyMovementController>()->SetTargetPoint(Named("FriendFar"));
  // Standing still is the sign that the opponent has arrived; the next line allows it to stop up
  // to half a unit from the target.
  ASSERT_TRUE(PlayUntil([&] { return Body("Friend")->Velocity().x == 0; }, 3));
  EXPECT_LE(std::abs(Body("Friend")->Position().x - Named("FriendFar")->Position().x), 0.5f);

  // The hints appear when the arrows are ready for use, so pressing waits for them. Touching one
  // arrow hides both hints.
  ASSERT_TRUE(PlayUntil([] { return Named("LeftFinger")->IsActiveSelf(); }, 5));
  const auto arrow = [](std::string_view name) { return ElementScreenRect(*Named(name))->Centre(); };
  const Ref<Rigidbody> nombo = Body("Player");
  const float start = nombo->Position().x;
  Press(arrow("LeftButton"));
  Play(0.2f);
  EXPECT_NEAR(nombo->Position().x, start - 0.9f, 0.1f);  // four and a half units a second
  EXPECT_FALSE(Named("LeftFinger")->IsActiveSelf());
  EXPECT_FALSE(Named("RightFinger")->IsActiveSelf());

  // At 4.5 units a second, three seconds would carry Nombo 13.5 units, so it is the border that
  // decides where he stops.
  Play(3);
  const float border = Named("LeftBorder")->Position().x;
  EXPECT_NEAR(nombo->Position().x, border, 0.1f);
  Release();
  Press(arrow("RightButton"));
  Play(0.4f);
  // 0.4 seconds at 4.5 units a second is 1.8 units, measured from the border and not from the
  // start.
  EXPECT_NEAR(nombo->Position().x, border + 1.8f, 0.15f);
  Release();
  Play(0.2f);
  EXPECT_FLOAT_EQ(nombo->Velocity().x, 0);
}

TEST_F(WaterVolleyballTest, WhatTheCourtLacksIsToldOfAndLeftOutAndTheMatchStillEnds) {
  // Each entry becomes the tail of the controller's fields, and its first string names the failing
  // case in the test output.
  const std::pair<std::string, std::string> courts[] = {
      {"a single target", "playTimeSec: 60, playerTargets: [Away], enemyTargets: [Near]"},
      {"no targets and no skins", "playTimeSec: 60"},
      {"too few icons", "playTimeSec: 60, playerTargets: [Away, Beyond], playerBallIcons: [Mine], enemyBallIcons: []"},
      {"no angles", "playTimeSec: 60, ballAngles: [], playerTargets: [Away, Beyond], enemyTargets: [Near]"},
  };
  for (const auto& [what, fields] : courts) {
    SCOPED_TRACE(what);
    std::vector<std::string> warnings;
    // Listens from before the boot, so that warnings given while the scene loads are caught as
    // well. It lives for one pass of the loop, so the courts do not share warnings.
    const LogListener listener([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    BootWith(Court(fields));
    // Twice the 60 seconds of play, which leaves room for countdowns and the results.
    ASSERT_TRUE(PlayUntil([] { return Match()->CanOkBePressed(); }, 120));
    EXPECT_FALSE(warnings.empty());
    TapOn("Window/Ok");
    EXPECT_TRUE(PlayUntil([] { return Game::FinishController::Instance()->IsFinishing(); }, 2));
  }

  std::vector<std::string> warnings;
  const LogListener listener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  // Here the court is whole but both players have no clips. The rally must still run until the
  // ball lands, with a warning that names the missing clip.
  BootWith(Court(kWholeCourt, "[]"));
  ASSERT_TRUE(RallyStarts());
  ASSERT_TRUE(PlayUntil([] { return !TheBall()->CanBePushed(); }, 8));
  EXPECT_THAT(warnings, Contains(testing::HasSubstr("volleyball_kick_1")));
}

TEST_F(WaterVolleyballTest, AChildWhoNeverTouchesTheArrowsLosesTheMatch) {
  // Tries three seeds, so the outcome does not hang on one lucky run of random choices.
  for (const uint64_t each : {1, 2, 3}) {
    seed = each;
    BootInto(kScene);
    ASSERT_TRUE(PlayUntil([] { return Match()->IsWindowShowed(); }, 100)) << "seed " << each;
    EXPECT_FALSE(Match()->IsPlayerWin()) << "seed " << each;
    // Has to be strictly less, since a draw would count as the child's win.
    EXPECT_LT(Match()->PlayerPoints(), Match()->EnemyPoints()) << "seed " << each;
  }
}

}  // namespace
