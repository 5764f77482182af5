/*
 * Exercises the helpers that the springboard and volleyball games rest on, in one small scene
 * written as text: voice queues, walks, sound tracks, records, sprite orders and fades, the photo
 * exit and number shuffles. The fixture registers both games and boots the scene, and the tests
 * then find its objects by name. Engine time moves on through Step, Play and PlayUntil, so a check
 * with none of these before it demands the effect within the call itself. Tests that set the time
 * scale to 0 put it back to 1.
 */
#include "games/volleyball-springboard/springboard/kit.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "game/flow/data_script.h"
#include "game/game_test.h"
#include "games/volleyball-springboard/module.h"
#include "games/volleyball-springboard/volleyball/kit.h"

namespace TwinKit {
namespace {

using namespace engine;
using Springboard = JumpingFromSpringboard::SoundEffectsController;
using Beach = Volleyball::SoundEffectsController;

class MiniGameKit : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    JumpingFromSpringboard::Register(registry);
    Volleyball::Register(registry);
  }
  void SetUp() override {
    GameTest::SetUp();
    // Far lies four units from Jumper and Here on the very same spot, which gives one walk with a
    // length and one without. Bare has no sprite to fade, and Hidden starts inactive with an order
    // of its own.
    BootWith(R"([
      {name: Jumper, at: [0, 0], SkeletonAnimation: {rig: cast/walker, skin: Nombo, clips: springboard/jumper},
       JumpingFromSpringboard.PlayerController: {playerType: zAfi}},
      {name: Far, at: [4, 0]},
      {name: Here, at: [0, 0]},
      {name: Stack, SpriteRenderer: {picture: springboard/pool/ball, order: 5}, children: [
         {name: Hidden, active: false, SpriteRenderer: {picture: springboard/pool/ball, order: 1}}]},
      {name: Bare},
      {name: Volley, at: [0, 2], Animator: {parameters: {Walk: false, IdleTalking: false}, clips: {Stand: {}}},
       Volleyball.PlayerController: {playerType: orvik}},
      {name: VolleyPoint, at: [3, 2]}])");
  }
  static JumpingFromSpringboard::PlayerController& Jumper() {
    return *Named("Jumper")->Get<JumpingFromSpringboard::PlayerController>();
  }
};

TEST_F(MiniGameKit, TheQueueStartsOneVoiceAtATimeAndEachKitHasItsOwn) {
  const int first = Springboard::Play_By_Name("vk-65");
  ASSERT_NE(first, 0);
  // True straight after the start, with no frame stepped, so it does not mean that the voice has
  // run out: the started voice gives true, the one held back below gives false.
  EXPECT_TRUE(Springboard::IsThisClipEnded(first));

  // A second voice waits for no one: it is not started, though its hash is given.
  const int second = Springboard::Play_By_Name("vk-66");
  EXPECT_NE(second, 0);
  EXPECT_FALSE(Springboard::IsThisClipEnded(second));
  EXPECT_TRUE(Springboard::IsThisClipEnded(first));

  // The volleyball's queue is not held by the springboard's.
  const int beach = Beach::Play_By_Name("vk-66");
  EXPECT_TRUE(Beach::IsThisClipEnded(beach));

  // Cutting in stops the first; its end, a frame later, frees the queue for a third on top.
  Springboard::StopAnd_Play_By_Name_Once("vk-71");
  EXPECT_TRUE(Springboard::IsPlayingAny());
  // The queue notices the end of the stopped voice only as frames pass, so it still counts as
  // playing right after the cut.
  Step(2);
  EXPECT_FALSE(Springboard::IsPlayingAny());
  EXPECT_NE(Springboard::Play_By_Name("vk-72"), 0);
  EXPECT_TRUE(Springboard::IsPlayingAny());
}

TEST_F(MiniGameKit, NothingToPlayIsZeroAndChangesNothing) {
  EXPECT_EQ(Springboard::Play_By_Name("no-such-line"), 0);
  EXPECT_FALSE(Springboard::IsPlayingAny());
  EXPECT_EQ(Springboard::Play_By_Name_Random({}, false), 0);
  EXPECT_EQ(Springboard::StopAnd_Play_By_Name_Random({}, false), 0);
  EXPECT_FALSE(Jumper().Talk("no-such-line", false));
  EXPECT_TRUE(TookError("no-such-line"));
}

TEST_F(MiniGameKit, APolledLineLastsItsLengthAndABreathThenEndsOnceAndCanBeSaidAgain) {
  const float length = QEL::AudioController::GetSoundLength("vk-65");
  ASSERT_GT(length, 0.5f);
  int polls = 0;
  const float start = Time::Now(Clock::Real);
  // One call both starts the line and polls it: true while it lasts, false once at its end, after
  // which the next call starts it anew. The cap on polls keeps a line that fails to end from
  // hanging the test.
  while (Jumper().TalkDelayed("vk-65", false) && polls < 10000) {
    ++polls;
    Step();
  }
  // For a clip of 2 s the accepted span is 2.05 to 2.15 s.
  EXPECT_NEAR(Time::Now(Clock::Real) - start, length + 0.1f, 0.05f);
  EXPECT_TRUE(Jumper().TalkDelayed("vk-65", false));
}

TEST_F(MiniGameKit, ASpringboardWalkerArrivesAndWalksOnTheSpotUntilStopped) {
  Jumper().Walk("Far");
  EXPECT_TRUE(PlayUntil([] { return !Jumper().WalkCheck(); }, 3));
  EXPECT_THAT(Named("Jumper")->Position(), test::IsNear({4, 0}));
  // Arriving does not change the clip; the walking animation runs on until the caller stops it
  // with WalkStop.
  EXPECT_EQ(Jumper().Skeleton().AnimationName(), "MapWalk");
  Jumper().WalkStop(WalkDirection::inverse);
  EXPECT_EQ(Jumper().Skeleton().AnimationName(), "MapIdle1");
  EXPECT_TRUE(Jumper().FacesLeft());
  // The inverse direction is relative to the present facing: the first one turned the jumper left,
  // this one turns it back.
  Jumper().SetDirection(WalkDirection::inverse);
  EXPECT_FALSE(Jumper().FacesLeft());

  // A point that is not there leaves it standing.
  Jumper().Walk("Nowhere");
  EXPECT_FALSE(Jumper().WalkCheck());
}

TEST_F(MiniGameKit, AVolleyballWalkerHoldsItsWalkingFlagOnlyWhileItWalks) {
  auto& walker = *Named("Volley")->Get<Volleyball::PlayerController>();
  const auto animator = Named("Volley")->Get<Animator>();
  walker.Walk("VolleyPoint");
  Step(2);
  EXPECT_TRUE(animator->GetBool("Walk"));
  EXPECT_TRUE(PlayUntil([&] { return !walker.WalkCheck(); }, 3));
  EXPECT_FALSE(animator->GetBool("Walk"));
  EXPECT_EQ(Named("Volley")->Position(), Vec2(3, 2));
}

TEST_F(MiniGameKit, ATrackKeepsRealTimeAtItsPitchWhateverTheTimeScale) {
  const auto clip = QEL::AudioController::GetSound("vk-65");
  ASSERT_TRUE(clip);
  Time::SetScale(0);
  // At pitch 2 a clip of 3 s has to be over in 1.5 s of real time, although game time stands
  // still. The reference turns empty when the track ends, which is what the wait looks for.
  const auto track = SoundTrack::PlaySound<JumpingFromSpringboard::SoundTrack>(clip, 1, 2, 0, 0);
  ASSERT_TRUE(track);
  const float start = Time::Now(Clock::Real);
  EXPECT_TRUE(PlayUntil([&] { return !track; }, 10));
  EXPECT_NEAR(Time::Now(Clock::Real) - start, clip->Length() / 2, 0.1f);
  Time::SetScale(1);

  // A jump past the end wraps round and tells of the pass.
  const auto looped = SoundTrack::PlaySound<JumpingFromSpringboard::SoundTrack>(clip, 1, 1, -1, 0);
  float passed = -1;
  looped->complete_action.Add({kForever, [&](SoundTrack&, float offset) { passed = offset; }});
  // A clip of 3 s is set to 4 s: the track lands on 1 s and the listener is handed the same 1 as
  // its offset. Starting passed at -1 shows up a call that was not made.
  looped->setTimePosition(clip->Length() + 1);
  EXPECT_NEAR(passed, 1, 1e-3f);
  EXPECT_NEAR(looped->time_position(), 1, 1e-3f);
}

TEST_F(MiniGameKit, GrowingOnAWalkOfNoLengthTakesTheSizeAtOnceEvenInAPause) {
  Time::SetScale(0);
  Step();
  // Start and goal coincide, so a share of the way worked out as covered over length would be 0 /
  // 0 and spoil the scale with a value that is not a number.
  Jumper().Walk("Here", 2);
  Step(3);
  const Vec2 scale = Named("Jumper")->LocalScale();
  EXPECT_FALSE(std::isnan(scale.x));
  EXPECT_FLOAT_EQ(scale.x, 2);
  Time::SetScale(1);
}

TEST_F(MiniGameKit, ARecordIsTheBestJumpInWholePoints) {
  struct Case {
    float points;
    int stored;
    int expected;
  };
  // Fractions are cut off, not rounded: 37.9 counts as 37 and leaves a record of 37 as it is,
  // while 45 replaces it.
  for (const Case& each : {Case{37.9f, 37, 37}, Case{36, 37, 37}, Case{45, 37, 45}, Case{0, 0, 0}}) {
    SCOPED_TRACE(each.points);
    Preferences::DeleteKey("Nomby_SB_Record");
    // A stored 0 means no key at all, so that the last case can show that a jump without points
    // writes no record.
    if (each.stored) Preferences::SetInt("Nomby_SB_Record", each.stored);
    Jumper().points = each.points;
    Jumper().SaveRecord();
    EXPECT_EQ(Jumper().GetRecord(), each.expected);
    EXPECT_EQ(Preferences::HasKey("Nomby_SB_Record"), each.expected != 0);
  }
  Jumper().playerType = PlayerType::other;
  EXPECT_EQ(Jumper().GetName(), "");
}

TEST_F(MiniGameKit, OrdersAreRaisedNotSetAndReachInactiveRenderers) {
  JumpingFromSpringboard::StaticParams::SetOrderInLayer("Stack", 40);
  JumpingFromSpringboard::StaticParams::SetOrderInLayer("Stack", 40);
  // Two raises of 40 add up on what each renderer had: 5 + 80 = 85 here and 1 + 80 = 81 on the
  // inactive child.
  EXPECT_EQ(Named("Stack")->Get<SpriteRenderer>()->Order(), 85);
  EXPECT_EQ(Named("Stack/Hidden")->Get<SpriteRenderer>()->Order(), 81);
  JumpingFromSpringboard::StaticParams::SetOrderInLayer("Nothing", 40);  // nothing to find, nothing done
}

TEST_F(MiniGameKit, AFadeTakesASecondToNothingAndOneWithNothingToFadeEndsAtOnce) {
  auto& stack = *Named("Stack");
  bool faded = false;
  // The flag goes in as a parameter because parameters are copied into the coroutine's frame. A
  // capture would live in the lambda object, a temporary that is gone after this statement while
  // the fade still runs.
  stack.Get<SpriteRenderer>()->StartRoutine([](bool* done) -> Routine {
    co_await JumpingFromSpringboard::StaticParams::LerpColor(Named("Stack"), 0);
    *done = true;
  }(&faded));
  // Together with the wait below this places the end of the fade between 0.9 and 1.2 s.
  Play(0.9f);
  EXPECT_FALSE(faded);
  EXPECT_TRUE(PlayUntil([&] { return faded; }, 0.3f));
  EXPECT_EQ(stack.Get<SpriteRenderer>()->GetColor().a, 0);
  EXPECT_EQ(Named("Stack/Hidden")->Get<SpriteRenderer>()->GetColor().a, 0);

  bool bare = false;
  stack.Get<SpriteRenderer>()->StartRoutine([](bool* done) -> Routine {
    co_await JumpingFromSpringboard::StaticParams::LerpColor(Named("Bare"), 0);
    *done = true;
  }(&bare));
  // No frame passes before this check, so the routine has to run to its end inside StartRoutine.
  EXPECT_TRUE(bare);

  // Nor does a scene without its curtain hold up whoever waits for the curtain to lift.
  bool noCurtain = false;
  stack.Get<SpriteRenderer>()->StartRoutine([](bool* done) -> Routine {
    co_await JumpingFromSpringboard::StaticParams::AutoFade();
    *done = true;
  }(&noCurtain));
  EXPECT_TRUE(noCurtain);
}

TEST_F(MiniGameKit, APhotoWithNoFlashToShowStillTellsTheMapAndGoesThere) {
  Named("Stack")->Get<SpriteRenderer>()->StartRoutine(
      JumpingFromSpringboard::StaticParams::Photo("JumpingFromSpringboardGame", "SpringboardPhoto"));
  // The flags and preferences are read before any frame passes, so Photo must write them ahead of
  // its first wait; otherwise the map could open without knowing of the photo.
  EXPECT_TRUE(Game::DataScript::sIsReturnPhotoNeed());
  EXPECT_EQ(Game::DataScript::sScenePhotoName(), "JumpingFromSpringboardGame");
  EXPECT_EQ(Preferences::GetInt("SpringboardPhoto"), 1);
  EXPECT_EQ(Preferences::GetInt("JumpingFromSpringboardGame_passed"), 1);
  EXPECT_THAT(sounds, testing::Contains("звук фотоаппарата"));
  EXPECT_TRUE(Arrives("Map"));
}

TEST_F(MiniGameKit, AShuffleHoldsEachNumberOnce) {
  EXPECT_TRUE(StaticParamsCommon::GenerateRandomMas(0).empty());
  auto order = StaticParamsCommon::GenerateRandomMas(5);
  // Sorting takes the random order away, so the comparison fails on a repeated, skipped or
  // out-of-range number but not on the order drawn.
  std::ranges::sort(order);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace TwinKit
