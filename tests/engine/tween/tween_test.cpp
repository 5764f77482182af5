/*
 * Runs tweens on two scene objects through simulated time and compares positions, colours and
 * callback order with values worked out by hand. The ease and curve tests are pure calculations
 * and need no scene. The others share one pattern: start a tween, let Play advance the clock, then
 * read the object or the notes that callbacks left behind. Where no ease is set, the expected
 * numbers follow a curve that has covered three quarters of the way at half time.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class TweenTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    OpenScene("[{name: Ball}, {name: Other}]");
    ball = Named("Ball");
  }

  // The action is bound to kForever and not to the ball, so a note missing after the ball's end
  // shows that the tween itself kept silent.
  Action Note(std::string text) {
    return {kForever, [this, text = std::move(text)] { notes.push_back(text); }};
  }

  Ref<Object> ball;
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Step jumps by design, so the limit on neighbouring samples cannot apply to it.
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i) {
      const float t = static_cast<float>(i) / 1000;
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  // OutBack passes its goal before it settles, and near 0.58 it is about a tenth beyond it.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, 0.001f);
}

TEST(CurveTest, FollowsItsKeysWithoutOvershootAndLoopsWithoutACorner) {
  const auto read = [](const std::string& yaml) { return Data::Parse(yaml, "curve").As<Curve>(); };
  const Curve steep = read("{0: 0, 0.1: 10, 1: 11, 2 linear: 0}");
  // The climb to 10 within 0.1 is much steeper than the next stretch, so a careless smooth curve
  // would swing above 11 there.
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(steep.Evaluate(t), 11);
  // A quarter into the linear stretch from 11 to 0 the value is 11 - 11 * 0.25 = 8.25.
  EXPECT_FLOAT_EQ(steep.Evaluate(1.25f), 8.25f);
  const Curve wave = read("{0: 0, 1: 1, 3: -1, 4: 0}");
  // The slope at the seam comes from the keys on both sides of it: -1 one second before and 1 one
  // second after give 2 / 2 = 1. Both ends therefore move by 0.01 in 0.01 seconds.
  EXPECT_NEAR(wave.Evaluate(0.01f), 0.01f, 0.001f);
  EXPECT_NEAR(wave.Evaluate(3.99f), -0.01f, 0.001f);
  // A row is time, value, incoming slope and outgoing slope. Halfway through two seconds each
  // slope adds 0.125 * 2 * 2 = 0.5, which makes 1.
  EXPECT_FLOAT_EQ(read("[[0, 0, 0, 2], [2, 0, -2, 0]]").Evaluate(1), 1);
  EXPECT_THROW(read("{1: 0, 0.5: 1}"), ContentError);
  EXPECT_THROW(read("{1 wobbly: 0}"), ContentError);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndCallsBackInOrder) {
  const Tween tween = engine::MoveTo(ball, {10, 0}, 1).SetDelay(0.5f).OnStart(Note("start")).OnPlay(Note("play"));
  tween.OnPause(Note("pause")).OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
  Play(0.25f);
  // This falls within the delay, so the tween has to start from 2. Half a second into its run it
  // stands at 2 + 8 * 0.75 = 8.
  ball->SetX(2);
  Play(0.75f);
  EXPECT_NEAR(ball->Position().x, 8, 0.01f);
  Tweens::Of(ball).Pause();
  Play(1);
  EXPECT_NEAR(ball->Position().x, 8, 0.01f);
  // Resuming is reported as a second "play", while "start" comes just once.
  Tweens::All().Play();
  Play(0.6f);
  EXPECT_EQ(ball->Position(), Vec2(10, 0));
  // A tween that has completed is gone, and its handle turns false.
  EXPECT_FALSE(tween);
  EXPECT_THAT(notes, ElementsAre("start", "play", "pause", "play", "step", "complete", "kill"));
}

TEST_F(TweenTest, Loops) {
  // At 4 units a second, 1.25 seconds are one lap and a quarter: Restart is at 1 again, Yoyo has
  // come back from 4 to 3, and Incremental has gone on from 4 to 5.
  for (const auto [type, x] : {std::pair{LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}}) {
    ball->SetX(0);
    const Tween tween = MoveXTo(ball, 4, 1).SetEase(Ease::Linear).SetLoops(kEndless, type);
    Play(1.25f);
    EXPECT_NEAR(ball->Position().x, x, 0.01f) << EnumName(type);
    tween.Kill(Ending::Complete);
    EXPECT_FALSE(tween);
  }
}

TEST_F(TweenTest, TurnsTheShortWayOrEveryDegreeAtASpeed) {
  // From 0 to 350 the short way is 10 degrees backwards, hence -10 below.
  RotateTo(ball, 350, 1);
  // Being speed based, the 720 is degrees a second, so a lap of one degree lasts 1/720 second. In
  // 1.5 seconds 1080 laps add up, many of them within a single frame, and none may be lost.
  LocalRotateTo(Named("Other"), -1, 720).SetRelative().SetSpeedBased().SetLoops(kEndless, LoopType::Incremental);
  Play(1.5f);
  EXPECT_NEAR(ball->Rotation(), -10, 0.01f);
  EXPECT_NEAR(Named("Other")->Rotation(), -1080, 1);
}

TEST_F(TweenTest, ReachesRenderersCamerasAndTheInterface) {
  const Ref<Image> image = Named("Other")->Add<Image>();
  FadeTo(ball->Add<SpriteRenderer>(), 0.5f, 1);
  FadeTo(ball->Add<CanvasGroup>(), 0.25f, 1);
  SizeTo(ball->Add<Camera>(), 3, 1);
  ColorTo(image, kBlack, 1);
  FillTo(image, 0.75f, 1);
  AnchoredMoveTo(image->Get<RectTransform>(), {7, 8}, 1);
  // The extra tenth carries every tween past its end, which lets the checks below ask for exact
  // values.
  Play(1.1f);
  EXPECT_EQ(ball->Get<SpriteRenderer>()->GetColor(), kWhite.WithAlpha(0.5f));
  EXPECT_EQ(ball->Get<CanvasGroup>()->Alpha(), 0.25f);
  EXPECT_EQ(ball->Get<Camera>()->Size(), 3);
  EXPECT_EQ(image->GetColor(), kBlack);
  EXPECT_EQ(image->FillAmount(), 0.75f);
  EXPECT_EQ(image->GetRect().AnchoredPosition(), Vec2(7, 8));
}

TEST_F(TweenTest, OwnTimeScaleMultipliesTheGamesAndTheRealClockIgnoresThePause) {
  Time::SetScale(0.5f);
  MoveXTo(ball, 4, 1).SetEase(Ease::Linear).SetTimeScale(2);
  MoveXTo(Named("Other"), 4, 1).SetEase(Ease::Linear).SetClock(Clock::Real).SetTimeScale(0.5f);
  // The ball runs at 0.5 * 2 = 1 and covers 4 * 0.5 = 2. The other ignores the game's 0.5 and runs
  // at its own, covering 4 * 0.25 = 1.
  Play(0.5f);
  EXPECT_NEAR(ball->Position().x, 2, 0.01f);
  EXPECT_NEAR(Named("Other")->Position().x, 1, 0.01f);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunInAPause) {
  Time::SetScale(0);
  DelayedCall(0.1f, Note("game"));
  DelayedCall(0.1f, Note("real"), Clock::Real);
  Play(1);
  EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwner) {
  const Tween own = engine::MoveTo(ball, {1, 1}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  const Tween lent = ScaleTo(Named("Other"), 2, 1).SetOwner(ball).OnComplete(Note("complete"));
  // Both tweens are halfway when the ball goes: one moves it, the other merely has it as owner.
  // Neither completes, and not even OnKill is called.
  Destroy(ball, 0.5f);
  Play(2);
  // A tween begun on a destroyed object yields a false handle at once.
  EXPECT_FALSE(own || lent || engine::MoveTo(ball, {1, 1}, 1));
  EXPECT_LT(Named("Other")->Scale().x, 1.9f);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, CallbacksMayKillEverythingStartMoreAndFail) {
  MoveXTo(ball, 5, 9).OnComplete(Note("moved"));
  ScaleTo(ball, 3, 9).SetId(1).OnComplete(Note("scaled"));
  DelayedCall(0.1f, {ball, [&] {
                       // This has to come before the general kill, which would complete the
                       // scaling aloud and note "scaled".
                       Tweens::WithId(1).Kill(Ending::CompleteSilently);
                       Tweens::All().Kill(Ending::Complete);
                       for (int i = 0; i < 100; ++i) Timer(ball, 1);
                       throw std::runtime_error("oops");
                     }});
  Play(0.2f);
  EXPECT_TRUE(TookError("oops"));
  EXPECT_THAT(notes, ElementsAre("moved"));
  EXPECT_EQ(ball->Position().x, 5);
  EXPECT_EQ(ball->Scale().x, 3);
  // The timers started before the exception survive it, and neither the killed tweens nor the call
  // that threw is still counted.
  EXPECT_EQ(Tweens::All().Count(), 100);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnInEveryLoop) {
  // One lap lasts 3 seconds: the move in x and the joined move in y start at 0, the pause runs
  // from 1 to 2, and the relative move from 2 to 3. InsertCall takes a time from the start of the
  // lap, so "between" falls into the pause although it is added last.
  Sequence(ball)
      .AppendCall(Note("first"))
      .Append(MoveXTo(ball, 4, 1).SetEase(Ease::Linear))
      .Join(MoveYTo(ball, 2, 0.5f))
      .AppendInterval(1)
      .Append(MoveXTo(ball, 2, 1).SetRelative().OnComplete(Note("there")))
      .InsertCall(1.5f, Note("between"))
      .SetLoops(2);
  // The second lap is 0.25 seconds old. Its first move starts from 0 as before, not from the 6
  // where the first lap ended, so x is 4 * 0.25 = 1.
  Play(3.25f);
  EXPECT_NEAR(ball->Position().x, 1, 0.01f);
  Play(3);
  EXPECT_EQ(ball->Position(), Vec2(6, 2));
  EXPECT_THAT(notes, ElementsAre("first", "between", "there", "first", "between", "there"));
}

TEST_F(TweenTest, ASequenceRunsBackAndStopsWhenKilledFromWithin) {
  Sequence(ball).Append(MoveXTo(ball, 4, 1)).Append(MoveXTo(ball, 9, 1)).SetLoops(2, LoopType::Yoyo);
  // The way back began at 2 seconds, so at 3.5 the first move is again half a second from its
  // beginning: 4 * 0.75 = 3.
  Play(3.5f);
  EXPECT_NEAR(ball->Position().x, 3, 0.01f);
  Play(1);
  EXPECT_EQ(ball->Position().x, 0);

  Sequence(ball).AppendCall([] { Tweens::All().Kill(); }).AppendCall(Note("too late"));
  Step(2);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, APathKeepsItsPaceAndReportsEveryPoint) {
  std::vector<int> reached;
  // The legs are 1, 0.001 and 2.999 long, 4 in all, and take 2 seconds at speed 2. After one
  // second 2 units are behind it, which is x = 1 and y = 1. The tiny leg passes within a frame but
  // its point must still be reported.
  MoveAlong(ball, {{0, 0}, {1, 0}, {1, 0.001f}, {1, 3}}, 2)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .OnWaypoint({ball, [&](int index) { reached.push_back(index); }});
  Play(1);
  EXPECT_NEAR(ball->Position().y, 1, 0.01f);
  Play(1.1f);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));

  // The path leads on from where the ball stands, (1, 3). On a straight first leg to (3, 5) y - x
  // would stay 2, so a larger difference proves the curve.
  MoveAlong(ball, {{3, 5}, {5, 3}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  Play(0.25f);
  EXPECT_GT(ball->Position().y - ball->Position().x, 2.1f) << "it should bow out of the straight line";
}

TEST_F(TweenTest, ARoutineAwaitsJumpsAndShakes) {
  // The object is a parameter because a coroutine keeps its parameters in its own frame across
  // each co_await.
  const auto hop = [](Ref<Object> object) -> Routine {
    co_await JumpTo(object, {4, 0}, 3, 2, 1);
    co_await Shake(object, 1);
  };
  const RoutineHandle routine = StartRoutine(ball, hop(ball));
  // Two jumps share one second, so a quarter of it is the top of the first, at the full height of
  // 3.
  Play(0.25f);
  EXPECT_NEAR(ball->Position().y, 3, 0.01f);
  // At 1.15 seconds the shake is under way and holds the ball off its place. It has to put it back
  // exactly at the end.
  Play(0.9f);
  EXPECT_NE(ball->Position(), Vec2(4, 0));
  EXPECT_TRUE(PlayUntil([&] { return !routine.IsRunning(); }, 1));
  EXPECT_EQ(ball->Position(), Vec2(4, 0));
}

}  // namespace
