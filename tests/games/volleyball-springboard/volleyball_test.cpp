#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/volleyball-springboard/module.h"
#include "games/volleyball-springboard/volleyball/ball.h"
#include "games/volleyball-springboard/volleyball/match.h"
#include "games/volleyball-springboard/volleyball/members.h"
#include "games/volleyball-springboard/volleyball/panels.h"

namespace {

using namespace engine;
using namespace Volleyball;

TEST(VolleyballFlight, TimeFollowsTheOpenBands) {
  struct Case {
    float kof, distance, seconds;
  };
  for (const auto [kof, distance, seconds] : {Case{0.9f, 3, 2.16f}, Case{1, 3, 3}, Case{1, 2, 2}, Case{1, 3.5f, 2.45f},
                                              Case{1, 4.5f, 2.7f}, Case{1, 8, 4}, Case{1, 12, 12}}) {
    EXPECT_NEAR(Ball::FlightTime(kof, distance), seconds, 1e-4f) << kof << " × " << distance;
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
}

TEST_F(BeachVolleyball, PauseDuringAFallHoldsThePointAndClosingDoesNotFreeTheHandsBall) {
  BootInto("BeachVolleyball");
  // Let the first ball to the family fall: the lesson is closed by hand first.
  const auto member = AwaitFamilyTarget();
  ASSERT_TRUE(member);
  ASSERT_TRUE(PlayUntil([] { return Match().Tutor()->IsShowing(); }, 2));
  Match().Tutor()->f_DeActiveTutor();
  ASSERT_TRUE(PlayUntil([] { return !TheBall().Target() && TheBall().IsMoving(); }, 10)) << "it falls";

  const auto pause = Match().Interface().pausePanel;
  pause->ShowPanel();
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
  for (int i = 0; i < 20; ++i) EXPECT_EQ(f_EliminatingRandom(a, both), b) << "never the one just sent to";
  EXPECT_EQ(f_EliminatingRandom(a, std::vector<Ref<Object>>{a}), a) << "the only one is drawn, not drawn for ever";
  EXPECT_FALSE(f_EliminatingRandom(a, std::vector<Ref<Object>>{})) << "nobody to draw";
}

}  // namespace
