/*
 * Tests a game in which a family of four crosses a river, jumping between banks and blocks while
 * logs drift down three streams, and the scene that leads into it. The scenes are mostly put
 * together from text with simple coordinates, so that the tests can force a fall, a sinking block
 * or the end of the clock at a known moment. A release asks for a jump, the log count of the
 * stream ahead decides whether it succeeds, and the tests read the result from the current spot,
 * the positions and the animator flags. Further tests follow a single log, the timing of the way
 * in, and the refusal of scene data that lacks a piece.
 */
#include <algorithm>
#include <tuple>

#include "engine/scene/template.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/river-kit/canvas_manager.h"
#include "games/slide-river/river-kit/module.h"
#include "games/slide-river/river-kit/player_age.h"
#include "games/slide-river/water-crossing/cutscene.h"
#include "games/slide-river/water-crossing/module.h"
#include "games/slide-river/water-crossing/waterfall.h"

namespace {

using namespace engine;
using namespace WaterCrossing;
using test::IsNear;

// Kept as text because the tests write it into the content as crossing/log before they boot a
// scene that names that template.
constexpr char kLog[] = R"(
name: Log
SpriteRenderer: {picture: props/toys/beach-ball, order: 1}
WaterCrossing.WoodOnWaterMg4: {}
)";

/// A member of the family as the rules see one: an animator with the four parameters, and a dive effect.
std::string Member(std::string_view name, Vec2 at) {
  // Doubled braces come out of fmt as single ones. The text ends in a comma so that several
  // members can be strung together within one list. The states have no clips, as the tests on this
  // scene read the flags and positions and not the pictures.
  return fmt::format(
      R"({{name: {}, at: [{}, {}], Animator: {{states: {{Idle: {{clip: none, when: {{IsRun: Idle, InWater: Idle}}}},
      Jump: {{clip: none}}, FallDown: {{clip: none}}}}}}, children: [{{name: Dive, ParticleSystem: {{loop: true,
      rate: 10, playOnEnable: false}}}}]}},)",
      name, at.x, at.y);
}

/// Stream `index` crosses at x; its logs come from far up, so that none is in the way unless a test puts one there.
std::string Stream(int index, float x) {
  // The four points run from top to bottom. A log blocks the stream between the second and the
  // third, here from y 1 to y -1, around the line at y 0 on which the family jumps.
  return fmt::format(
      R"({{name: S{0}, children: [{{name: Top, at: [{1}, 40]}}, {{name: In, at: [{1}, 1]}}, {{name: Out, at: [{1}, -1]}},
      {{name: Gone, at: [{1}, -3]}}]}},)",
      index, x);
}

class WaterCrossingGame : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    DownhillAlongTheRiver::Register(registry);
    WaterCrossing::Register(registry);
  }

  void TearDown() override {
    // The age is static and would outlive the test, so a test that sets it would otherwise change
    // the pace of the logs for the next one.
    WaterCrossing::PlayerAge::Clear();
    GameTest::TearDown();
  }

  /// The crossing with spots at x -6, -2, 2, 6 and 10, the father on the first block and the others waiting behind.
  void OpenCrossing() {
    // The template has to be in the content before the boot, because the scene refers to it by
    // name.
    WriteContent("crossing/log.template.yaml", kLog);
    BootWith(CrossingObjects());
    // Fetched anew at each opening; a test that opens the crossing several times must not go on
    // with the game of the scene before.
    game = Named("Crossing")->Get<Waterfall>();
  }

  // Returned as text so that the test of faulty data can cut pieces out of it. That test searches
  // for them letter by letter, so a change of spacing or order here has to be made there as well.
  // Stream 0 lies at x -4 between the spots at -6 and -2, stream 1 between -2 and 2, and stream 2
  // between 2 and 6.
  static std::string CrossingObjects() {
    return "[{use: kit/mini-game-shell}, {name: Start, at: [-6, 0]}, {name: BlockA, at: [-2, 0]}, {name: BlockB, at: "
           "[2, "
           "0]}, {name: Far, at: [6, 0]},"
           "{name: Gathering, at: [10, 0]}," +
           Stream(0, -4) + Stream(1, 0) + Stream(2, 4) + Member("Father", {-2, 0}) + Member("Girl", {-9, 0}) +
           Member("Boy", {-10, 0}) + Member("Mother", {-11, 0}) +
           R"({name: Block1, at: [-2, 0], Animator: {states: {Calm: {clip: none, when: {not IsCalm: Wobble}},
        Wobble: {clip: none, when: {IsCalm: Calm}}}, parameters: {IsCalm: true}}},
        {name: Block2, at: [2, 0], Animator: {states: {Calm: {clip: none, when: {not IsCalm: Wobble}},
        Wobble: {clip: none, when: {IsCalm: Calm}}}, parameters: {IsCalm: true}}},
        {name: Clock, Zorpinov.WaitAndDo: Crossing.GameOver},
        {name: Crossing, WaterCrossing.Waterfall: {
          waterLines: [{points: [S0/Top, S0/In, S0/Out, S0/Gone]}, {points: [S1/Top, S1/In, S1/Out, S1/Gone]},
                       {points: [S2/Top, S2/In, S2/Out, S2/Gone]}],
          entityPath: [Start, BlockA, BlockB, Far, Gathering],
          entity: [{anim: Father, waterDive: Father/Dive}, {anim: Girl, waterDive: Girl/Dive},
                   {anim: Boy, waterDive: Boy/Dive}, {anim: Mother, waterDive: Mother/Dive}],
          woodTemplate: crossing/log, woodSprites: [props/toys/beach-ball, props/toys/star-ball],
          blocks: [Block1, Block2], gameTimer: Clock}}])";
  }

  /// Until the intro has been said and the member may jump.
  void AwaitTurn() {
    ASSERT_TRUE(PlayUntil([&] { return game->CanJump(); }, 20));
  }

  // One tap is one release, and a release is what asks for a jump.
  void Release() { Tap({640, 360}); }

  /// The father jumps to the second block and waits there until it rocks.
  void StandOnTheRockingSecondBlock() {
    OpenCrossing();
    AwaitTurn();
    Release();
    ASSERT_TRUE(PlayUntil([&] { return game->CanJump(); }, 3));
    // A block wobbles 3 s after the landing and sinks 3 s after that, so 4 s leave him on a block
    // that rocks but is still up.
    Play(4);
    ASSERT_FALSE(IsCalm("Block2"));
  }

  static Vec2 At(std::string_view name) { return Named(name)->Position(); }
  static bool IsCalm(std::string_view block) { return Named(block)->Get<Animator>()->GetBool("IsCalm"); }
  static bool IsScared(std::string_view member) { return Named(member)->Get<Animator>()->GetBool("IsScared"); }
  /// Puts a log in the stream's danger zone, as one passing through would.
  void Block(int stream) { game->Stream(stream).EnterWood(); }

  Ref<Waterfall> game;
};

// The rules

TEST_F(WaterCrossingGame, TheFatherJumpsFromTheFirstBlockToTheSecondWhenTheStreamIsFree) {
  OpenCrossing();
  // Comes before the intro is over and has to be dropped, not saved up for the moment when the
  // turn begins.
  Release();
  Step(5);
  EXPECT_THAT(At("Father"), IsNear({-2, 0})) << "no jump before the girl has explained";
  AwaitTurn();
  EXPECT_THAT(sounds, testing::IsSupersetOf({"WaterLoop", "ma_vk-24"}));

  Release();
  Step();
  EXPECT_FALSE(game->CanJump()) << "one release, one jump";
  // The three waits follow one jump: at about 0.6 s he still stands at the start, at 1.1 s he is
  // in the air, and at 1.6 s he has landed on the next block.
  Play(0.6f);
  EXPECT_THAT(At("Father"), IsNear({-2, 0})) << "he crouches before he takes off";
  Play(0.5f);
  EXPECT_GT(At("Father").y, 0.5f) << "and flies in an arc";
  Play(0.5f);
  EXPECT_THAT(At("Father"), IsNear({2, 0}));
  EXPECT_EQ(game->CurrentSpot(), 2);
  ASSERT_TRUE(PlayUntil([&] { return game->CanJump(); }, 1));
}

TEST_F(WaterCrossingGame, AJumpIntoALogEndsInTheWaterAndASwimBackToTheStartBank) {
  OpenCrossing();
  AwaitTurn();
  // The father starts on the first block, which is spot 1, so stream 1 is the one between him and
  // the next block.
  Block(1);
  Release();
  Step();
  // The spot is set back at the release, long before the fall and the swim have been played.
  // CanJump() is what tells that he is really on the bank.
  EXPECT_EQ(game->CurrentSpot(), 0) << "he falls in and must begin again";
  // A copy taken before the fall, to compare both with the mirrored scale in the water and with
  // the restored one on the bank.
  const Vec2 scale = Named("Father")->LocalScale();

  ASSERT_TRUE(PlayUntil([] { return Named("Father")->Get<Animator>()->GetBool("InWater"); }, 5));
  EXPECT_EQ(Named("Father")->LocalScale().x, -scale.x) << "he turns to swim back";
  EXPECT_TRUE(Named("Father/Dive")->Get<ParticleSystem>()->IsEmitting());
  EXPECT_NEAR(At("Father").y, -3.5f, 0.01f) << "under the surface";
  EXPECT_TRUE(std::ranges::any_of(sounds, [](const std::string& sound) { return sound.starts_with("ep-dv-1"); }))
      << "he cries out as he falls";

  ASSERT_TRUE(PlayUntil([&] { return game->CanJump(); }, 10));
  EXPECT_THAT(At("Father"), IsNear({-6, 0}));
  EXPECT_EQ(Named("Father")->LocalScale(), scale);
  EXPECT_FALSE(Named("Father/Dive")->Get<ParticleSystem>()->IsEmitting());
  EXPECT_TRUE(IsCalm("Block1"));

  // Stream 1 is freed and stream 0 blocked, so the two disagree. If the game still looked at
  // stream 1, the jump would succeed and the spot would become 1.
  game->Stream(1).ExitWood();
  Block(0);
  Release();
  Step();
  EXPECT_EQ(game->CurrentSpot(), 0) << "from the start bank, the first stream is the one in the way";
}

TEST_F(WaterCrossingGame, ABlockWobblesAfterThreeSecondsAndSinksWithItsJumperThreeSecondsLater) {
  OpenCrossing();
  AwaitTurn();
  Release();
  ASSERT_TRUE(PlayUntil([&] { return game->CanJump(); }, 3));
  ASSERT_EQ(game->CurrentSpot(), 2);
  // The clock of the block starts with the landing. The checks fall at 2.9 s, still calm, at 3.1
  // s, wobbling, and at 6.1 s, when the sinking has begun.
  Play(2.9f);
  EXPECT_TRUE(IsCalm("Block2"));
  Play(0.2f);
  EXPECT_FALSE(IsCalm("Block2")) << "it wobbles";
  EXPECT_TRUE(game->CanJump()) << "there is still time to go";
  Play(3);
  EXPECT_FALSE(game->CanJump());
  EXPECT_TRUE(IsScared("Father")) << "he scrambles off in a fright";
  // Now 6.7 s after the landing, with the block almost gone; 0.5 s later it is back at full size,
  // ready for the next jumper.
  Play(0.6f);
  EXPECT_FALSE(IsScared("Father")) << "the fright gives way to the fall";
  EXPECT_LT(Named("Block2")->LocalScale().x, 0.3f) << "it goes under";
  Play(0.5f);
  EXPECT_EQ(Named("Block2")->LocalScale(), Vec2(1)) << "and comes back up";
  EXPECT_TRUE(IsCalm("Block2"));
  EXPECT_EQ(game->CurrentSpot(), 0);
  // The swim goes on after the block has come up again, so the turn has to be waited for
  // separately.
  ASSERT_TRUE(PlayUntil([&] { return game->CanJump(); }, 10));
  EXPECT_THAT(At("Father"), IsNear({-6, 0}));
}

TEST_F(WaterCrossingGame, AReleaseDuringTheWobbleStopsTheTimerAndJumps) {
  StandOnTheRockingSecondBlock();
  EXPECT_TRUE(IsScared("Father")) << "he teeters as it rocks";
  Release();
  // One frame is enough for this: the flags are reset at the release and not at the landing.
  Step();
  EXPECT_TRUE(IsCalm("Block2")) << "the block calms down as he leaves it";
  EXPECT_FALSE(IsScared("Father"));
  Play(1.6f);
  EXPECT_THAT(At("Father"), IsNear({6, 0})) << "on the far bank, and the block did not sink under him";
  EXPECT_EQ(Named("Block2")->LocalScale(), Vec2(1));
}

TEST_F(WaterCrossingGame, AllFourCrossInTurnAndTheLastArrivalEndsTheGameOnce) {
  OpenCrossing();
  const std::vector<std::string> family = {"Father", "Girl", "Boy", "Mother"};
  for (int member = 0; member < 4; ++member) {
    // The father is already past stream 0 and needs 2 jumps, the others 3 each, which makes 11 in
    // all.
    for (int stream = member == 0 ? 1 : 0; stream < 3; ++stream) {
      AwaitTurn();
      ASSERT_EQ(game->CurrentMember(), member);
      Release();
      Step();
    }
    // The member changes on arrival at the far bank. After the mother it becomes 4, one past the
    // last member.
    ASSERT_TRUE(PlayUntil([&] { return game->CurrentMember() == member + 1; }, 3));
    EXPECT_THAT(At(family[member]), IsNear({6, 0}));
    if (member < 3) {
      EXPECT_TRUE(Named(family[member + 1])->Get<Animator>()->GetBool("IsRun")) << "the next one runs up";
    }
  }
  // The last arrival doesn't end the game at once; the group first has to walk on to the gathering
  // point.
  EXPECT_FALSE(game->IsGameOver());
  ASSERT_TRUE(PlayUntil([&] { return game->IsGameOver(); }, 5));
  // The family stand in a group about the gathering point, each on a spot of their own, the mother and the girl at
  // the back and the boy and the father in front.
  for (size_t one = 0; one < family.size(); ++one) {
    EXPECT_LT(glm::distance(At(family[one]), Vec2(10, 0)), 1.5f) << family[one];
    // Starts at one + 1, so that each pair is compared once and no member with itself.
    for (size_t other = one + 1; other < family.size(); ++other) {
      EXPECT_GT(glm::distance(At(family[one]), At(family[other])), 0.85f) << family[one] << " and " << family[other];
    }
  }
  EXPECT_GT(At("Mother").y, At("Father").y);
  EXPECT_GT(At("Girl").y, At("Boy").y);
  EXPECT_FALSE(game->CanJump());

  EXPECT_TRUE(Game::FinishController::Instance()->IsFinishing());
  // A second end, as the clock might bring it after the family have arrived, must change nothing.
  game->GameOver();
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_EQ(std::ranges::count(sounds, "tadam6"), 1) << "the panel opens once";
  // Logs also leave in the meantime, so a comparison of counts would prove nothing. The check
  // looks for a log that was not there before, and 5 s are longer than the 4.5 s between two logs.
  const auto before = Stage::FindAll<WoodOnWaterMg4>();
  Play(5);
  const auto isNew = [&](const Ref<WoodOnWaterMg4>& log) { return std::ranges::find(before, log) == before.end(); };
  EXPECT_TRUE(std::ranges::any_of(Stage::FindAll<WoodOnWaterMg4>(), isNew)) << "the logs keep coming";
}

TEST_F(WaterCrossingGame, TheClockEndsTheGameAndNobodyJumpsAfterIt) {
  OpenCrossing();
  AwaitTurn();
  Release();
  Play(2.3f);
  // The father is left on the second block in the meantime, which sinks and sends him back, so the
  // time runs out with him on the start bank.
  ASSERT_TRUE(PlayUntil([&] { return game->IsGameOver(); }, 70)) << "a minute after the girl's last word";
  Release();
  Play(3);
  EXPECT_EQ(game->CurrentSpot(), 0) << "the sunk block took him back, and the game ended on the bank";
}

TEST_F(WaterCrossingGame, TheClockStopsAWaitOnABlockAFallAndAWalkButLetsARunUpArrive) {
  StandOnTheRockingSecondBlock();
  game->GameOver();
  // He had stood there for 4 s, so these 3 s go past the sixth second, at which the block would
  // have gone under and set the spot back to 0.
  Play(3);
  EXPECT_EQ(Named("Block2")->LocalScale(), Vec2(1)) << "the block does not sink";
  EXPECT_FALSE(IsScared("Father")) << "nor does he teeter on";
  EXPECT_EQ(game->CurrentSpot(), 2);

  OpenCrossing();
  AwaitTurn();
  Block(1);
  Release();
  // The jump into the log is under way by now. The end of the game has to hold him where he is,
  // without the dive and the swim that would have followed.
  Play(0.6f);
  game->GameOver();
  const Vec2 stopped = At("Father");
  Play(3);
  EXPECT_EQ(At("Father"), stopped) << "the fall stops where it was";
  EXPECT_FALSE(Named("Father")->Get<Animator>()->GetBool("InWater"));

  // Half a second into the girl's run-up, and a moment into the father's walk on beyond the far bank.
  for (const float end : {0.5f, 1.2f}) {
    SCOPED_TRACE(end);
    OpenCrossing();
    // Two jumps take the father from the first block to the far bank, and his arrival sends the
    // girl off.
    for (int stream = 1; stream < 3; ++stream) {
      AwaitTurn();
      Release();
      Step();
    }
    ASSERT_TRUE(PlayUntil([&] { return Named("Girl")->Get<Animator>()->GetBool("IsRun"); }, 3));
    Play(end);
    game->GameOver();
    // Taken right after the end, so that any later step of his would show, while the girl gets a
    // second to finish her run-up.
    const Vec2 father = At("Father");
    Play(1);
    EXPECT_THAT(At("Girl"), IsNear({-6, 0})) << "the girl's run-up arrives";
    for (const char* member : {"Girl", "Father"}) {
      EXPECT_FALSE(Named(member)->Get<Animator>()->GetBool("IsRun")) << member << " stands still";
    }
    EXPECT_EQ(At("Father"), father) << "the walk on stops";
    // After 0.5 s he may not have left the bank yet, so his start is checked in the longer case
    // alone.
    if (end > 1) EXPECT_GT(father.x, 6.1f) << "he had set off";
    EXPECT_FALSE(game->CanJump());
  }
}

TEST_F(WaterCrossingGame, LogsComeEveryFourAndAHalfSecondsOrEveryThreeForAnOlderChild) {
  for (const auto& [fivePlus, logs] : {std::pair{false, 3}, {true, 4}}) {
    SCOPED_TRACE(fivePlus);
    // Set before the crossing opens, so that the logs keep this pace from the first one on.
    WaterCrossing::PlayerAge::SetAge(fivePlus);
    OpenCrossing();
    // With 4.5 s between them logs start at 0.5, 5 and 9.5 s, which makes 3. With 3 s they start
    // at 0.5, 3.5, 6.5 and 9.5 s, which makes 4. The last one is due just 0.1 s before the count.
    Play(9.6f);  // the first at 0.5 s
    EXPECT_EQ(Stage::FindAll<WoodOnWaterMg4>().size(), logs);
  }
}

TEST_F(WaterCrossingGame, InTheRiverItselfAFallerLosesHisShadowUntilHeIsBackOnTheBank) {
  // The scene of the game itself is used, because the shadow, the swimming state and the sound of
  // the splash are not part of the scene text above. That is also why the game has to be looked up
  // by hand.
  BootInto("WaterCrossing");
  game = Named("Crossing")->Get<Waterfall>();
  AwaitTurn();
  Block(1);
  Release();
  ASSERT_TRUE(PlayUntil([] { return Named("Father")->Get<Animator>()->GetBool("InWater"); }, 5));
  Step();
  EXPECT_EQ(Named("Father/Shadow")->LocalScale(), Vec2(0));
  EXPECT_EQ(Named("Father")->Get<Animator>()->StateName(), "Swim");
  EXPECT_THAT(sounds, testing::Contains("splash"));
  ASSERT_TRUE(PlayUntil([&] { return game->CanJump(); }, 10));
  EXPECT_EQ(Named("Father/Shadow")->LocalScale(), Vec2(1));
  EXPECT_THAT(At("Father"), IsNear(At("Spots/StartBank")));
}

// The logs

class FloatingLog : public WaterCrossingGame {
 protected:
  /// A stream whose logs take a second to reach the danger zone, half a second through it, and a second away.
  void OpenStream() {
    WriteContent("crossing/log.template.yaml", kLog);
    BootWith(R"([{name: Top, at: [0, 4]}, {name: In, at: [0, 2]}, {name: Out, at: [0, 0]}, {name: Gone, at: [0, -1]},
                 {name: Keeper, Animator: {}}])");
    // The stream is put together here without a Waterfall, so that a log can be watched with no
    // other logs and no rules about it.
    line.points = {Named("Top"), Named("In"), Named("Out"), Named("Gone")};
  }

  Ref<Object> Launch() {
    const auto log = Instantiate(Resources::Load<Template>("crossing/log"))->Get<WoodOnWaterMg4>();
    // The log counts itself in and out on this very stream, which is how the tests see it through
    // line. The keeper is the owner whose end also ends the log.
    log->Activate(line, Resources::Load<Picture>("props/toys/star-ball"), Named("Keeper").Get());
    return &log->GetObject();
  }

  WaterLine line;
};

TEST_F(FloatingLog, ALogGrowsTallFirstThenBlocksTheStreamThroughTheZoneAndDriftsAwayBehind) {
  OpenStream();
  const Ref<Object> log = Launch();
  // Half of the first second has passed, so the log is halfway between y 4 and y 2.
  Play(0.5f);
  EXPECT_NEAR(log->Position().y, 3, 0.05f);
  EXPECT_NEAR(log->LocalScale().y, 0.01f + 0.13f, 0.01f);
  EXPECT_FLOAT_EQ(log->LocalScale().x, 0.3f) << "the width waits for the height";
  EXPECT_TRUE(line.IsFreeWay());

  // 1.1 s in all. The zone begins at 1 s, so the log has just entered it.
  Play(0.6f);
  EXPECT_FALSE(line.IsFreeWay()) << "in the danger zone";
  EXPECT_LT(log->LocalScale().x, 0.32f) << "a short rise reaches the zone still thin";
  const Vec2 grown = log->LocalScale();
  Play(0.3f);
  EXPECT_EQ(log->LocalScale(), grown) << "it grows no more";

  // 1.7 s in all, 0.2 s after the zone ended at 1.5 s. The log is on its last stretch, which ends
  // at 2.5 s, so another second takes it off the stage.
  Play(0.3f);
  EXPECT_TRUE(line.IsFreeWay());
  EXPECT_EQ(log->Get<SpriteRenderer>()->Order(), WoodOnWaterMg4::kDriftingOrder);
  EXPECT_LT(log->LocalScale().x, grown.x) << "it shrinks as it drifts";
  Play(1);
  EXPECT_FALSE(log) << "gone at the end of the stream";
}

TEST_F(FloatingLog, TwoLogsKeepTheStreamBlockedUntilBothHavePassedAndTheCountNeverGoesBelowNought) {
  OpenStream();
  Launch();
  // The first log is in the zone from 1 to 1.5 s and the second from 1.2 to 1.7 s, so the count
  // goes 1, 2, 1, 0. With a plain flag instead of a count, the first to leave would free the
  // stream too early.
  Play(0.2f);
  Launch();
  ASSERT_TRUE(PlayUntil([&] { return line.woodsInDamageArea == 2; }, 2));
  ASSERT_TRUE(PlayUntil([&] { return line.woodsInDamageArea == 1; }, 1));
  EXPECT_FALSE(line.IsFreeWay());
  ASSERT_TRUE(PlayUntil([&] { return line.IsFreeWay(); }, 1));
  // One exit more than there were entries; the count has to stay at 0, since at -1 the next log
  // would bring it only to 0 and leave the stream open.
  line.ExitWood();
  EXPECT_EQ(line.woodsInDamageArea, 0);
}

TEST_F(FloatingLog, ALogGoesWithTheOwnerOfItsStreamAndAStreamWithoutItsPointsIsRefused) {
  OpenStream();
  // Three points are left, so there is no last stretch to drift along. The log must give up and go
  // instead of staying on the stage.
  line.points.pop_back();
  const Ref<Object> lost = Launch();
  TookError("A log needs a sprite renderer and a stream of 4 points");
  Step();
  EXPECT_FALSE(lost);

  // With the fourth point back the same stream works again.
  line.points.push_back(Named("Gone"));
  const Ref<Object> log = Launch();
  Play(0.3f);
  // The log is 0.3 s into its way and would last until 2.5 s, so its end can only come from the
  // keeper's.
  Destroy(Named("Keeper"));
  Play(0.1f);
  EXPECT_FALSE(log);
}

// The way in

class WaterCrossingIntro : public WaterCrossingGame {
 protected:
  void OpenIntro(std::string_view canvas = "") {
    WriteContent("crossing/log.template.yaml", kLog);
    BootWith(IntroObjects(canvas));
    intro = Named("Intro")->Get<MG4CutsceneStart>();
  }

  // The extra canvas text is put into the middle of the list and has to end in a comma. Like the
  // crossing, this text is searched letter by letter by the test of faulty data.
  static std::string IntroObjects(std::string_view canvas = "") {
    std::string members;
    for (const char* name : {"Girl", "Boy", "Mother", "Father"}) {
      members += fmt::format(
          "{{name: {}, Animator: {{states: {{Idle: {{clip: none, when: {{IsRun: Idle, IsTalk: Idle}}}}, "
          "ClumsyJump: {{clip: none}}}}}}}},",
          name);
    }
    return "[" + members + std::string(canvas) +
           R"({name: Hud, Canvas: , children: [{name: Skip, RectTransform: {size: 100}, Image: , Button: ,
           QEL.SceneManagement.GoToSceneButton: WaterCrossing}]},)" +
           R"({name: Block, at: [3, 0]}, {name: Top, at: [0, 40]}, {name: In, at: [0, 2]}, {name: Out, at: [0, 0]},
           {name: Gone, at: [0, -1]}, {name: Stage, Animator: {states: {Idle: {clip: none}, StartGame: {clip: none}}}},
           {name: Intro, WaterCrossing.MG4CutsceneStart: {family: [Girl, Boy, Mother, Father], endJumpPos: Block,
            waterLine: {points: [Top, In, Out, Gone]}, woodTemplate: crossing/log,
            woodSprites: [props/toys/beach-ball], mainAmimator: Stage}}])";
  }

  Ref<MG4CutsceneStart> intro;
};

TEST_F(WaterCrossingIntro, TheFamilySetOffTheFatherSpeaksJumpsAndTheCrossingLoadsFourSecondsLater) {
  OpenIntro();
  Play(0.2f);
  for (const char* member : {"Girl", "Boy", "Mother", "Father"}) {
    EXPECT_TRUE(Named(member)->Get<Animator>()->GetBool("IsRun")) << member;
  }
  // Ends the run-in by hand, so that the talk below starts from a family at rest.
  intro->StopAll();
  Play(0.5f);
  EXPECT_FALSE(Named("Father")->Get<Animator>()->GetBool("IsRun"));

  const float line = QEL::AudioControllerBase::GetSoundLength("ma_dv-16");
  // Guards the timings below, which are counted from the end of the spoken line and would mean
  // little if no length were known.
  ASSERT_GT(line, 1);
  intro->StartDialog();
  // The second call must not disturb the first; the times below are those of a single start.
  intro->StartDialog();
  Step();
  EXPECT_TRUE(Named("Father")->Get<Animator>()->GetBool("IsTalk"));
  Play(line + 0.1f);
  EXPECT_FALSE(Named("Father")->Get<Animator>()->GetBool("IsTalk"));
  Play(0.5f + 0.7f + 0.85f);
  EXPECT_THAT(At("Father"), IsNear({3, 0})) << "on the first block";
  // Counted from the end of the line, the checks fall at 0.1 + 2.05 + 2.25 = 4.4 s, when nothing
  // loads yet, and at 4.55 s, when the switch has begun. The way in therefore has to end between
  // the two.
  Play(2.25f);
  EXPECT_FALSE(QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel()) << "still the way in";
  Play(0.15f);
  EXPECT_TRUE(QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel()) << "on to the crossing";
  EXPECT_TRUE(Arrives("WaterCrossing"));
}

TEST_F(WaterCrossingIntro, ASkipJustBeforeOrAfterTheFathersJumpEndsTheWayInOnce) {
  using QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel;
  // Measures in frames how long the way in takes when nobody skips it. The limit of 1000 keeps the
  // loop from running forever if the switch never comes.
  const auto startAndCount = [&] {
    OpenIntro();
    intro->StartDialog();
    int frames = 0;
    while (!IsLoadingLevel() && frames < 1000) {
      Step();
      ++frames;
    }
    return frames;
  };
  const int switchFrame = startAndCount();
  ASSERT_LT(switchFrame, 1000);
  ASSERT_TRUE(Arrives("WaterCrossing"));

  // The tap lands in the frame of the release: before the way in switches, with it, and after.
  for (const int landing : {switchFrame - 1, switchFrame, switchFrame + 1}) {
    SCOPED_TRACE(landing - switchFrame);
    OpenIntro();
    intro->StartDialog();
    // Leaves two frames for the tap, the press and the release, so that the release falls in the
    // frame called landing. This relies on each opening taking the same number of frames as the
    // one that was counted.
    Step(landing - 2);
    TapOn("Hud/Skip");
    // Holds in all three cases, whether the button or the way in was first to ask for the switch.
    EXPECT_TRUE(IsLoadingLevel());
    EXPECT_TRUE(Arrives("WaterCrossing")) << "with no complaint of a second switch";
  }
}

TEST_F(WaterCrossingIntro, TheSkipButtonOfTheWayInLeadsStraightToTheCrossing) {
  BootInto("WaterCrossingCutScene");
  Play(1);
  TapOn("Hud/Skip");
  EXPECT_TRUE(Arrives("WaterCrossing"));
  // The skipped way in must leave the crossing as the full one does, with the father on the first
  // block.
  EXPECT_THAT(Named("Father")->Position(), IsNear(Named("Spots/FirstBlock")->Position()));
}

TEST_F(WaterCrossingIntro, LogsComeEveryTenAndAHalfSecondsOrEverySevenForAnOlderChild) {
  for (const auto& [fivePlus, logs] : {std::pair{false, 2}, {true, 3}}) {
    SCOPED_TRACE(fivePlus);
    WaterCrossing::PlayerAge::SetAge(fivePlus);
    OpenIntro();
    // With 10.5 s between them logs start at 0.5 and 11 s, which makes 2. With 7 s they start at
    // 0.5, 7.5 and 14.5 s, which makes 3.
    Play(14.6f);  // the first at 0.5 s
    EXPECT_EQ(Stage::FindAll<WoodOnWaterMg4>().size(), logs);
  }
}

TEST_F(WaterCrossingIntro, TheOverlaysSkipLeadsToTheCrossingAndAReplayBringsNoSecondOverlay) {
  // One box stands in for each of the overlay's widgets, since the test is about its life across
  // scenes and not its looks.
  OpenIntro(
      R"({name: Overlay, Canvas: , WaterCrossing.CanvasManager: {panelRect: Overlay/Box, leftButt: Overlay/Box,
      rightButt: Overlay/Box, soundBtnImage: Overlay/Box, Stars: [], NextScene: Overlay/Box, Replay: Overlay/Box,
      Fader: Overlay/Box, OnStar: ui/buttons/icon-star, OffStar: ui/buttons/blank-grey, playSprite: ui/buttons/skip,
      menuSprite: ui/buttons/home, soundsOnSprite: ui/buttons/sound-on, soundsOffSprite: ui/buttons/sound-off},
      children: [{name: Box, RectTransform: , Image: , Button: }]},)");
  const auto canvas = CanvasManager::Instance();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->SkipScene(), QEL::Scenes::WaterCrossing);

  // Set to another scene on purpose, so that the crossing can only be back in the check below if
  // the second way in has set it.
  canvas->SetSkipScene(QEL::Scenes::Map);
  QEL::SceneManagement::SceneLoaderBase::SwitchToScene("Test");
  ASSERT_TRUE(Arrives("Test"));
  Step();
  // The reopened scene brings an overlay of its own, which has to give way to the one that lived
  // on. The search takes in objects of every kind, so a second one that was merely switched off
  // would be found too.
  EXPECT_EQ(Stage::FindAll<CanvasManager>(Search::All).size(), 1u);
  EXPECT_EQ(CanvasManager::Instance(), canvas);
  EXPECT_EQ(canvas->SkipScene(), QEL::Scenes::WaterCrossing) << "the way in has told the first one again";
}

TEST_F(WaterCrossingIntro, SceneDataThatCannotMakeEitherSceneIsRefusedByName) {
  WriteContent("crossing/log.template.yaml", kLog);
  // A template with a picture but no log component, which loads well and still can't be launched
  // as a log.
  WriteContent("crossing/plain.template.yaml", "{name: Plain, SpriteRenderer: props/toys/beach-ball}");
  // A good scene is opened first, so that there is something to lose if a refused scene were let
  // in halfway.
  OpenScene("[{name: Survivor}]", "Good");
  // Takes the text by value and changes the first match in the copy, so each case starts from the
  // intact scene. For the missing FallDown this means that the father alone lacks it, which must
  // be enough for a refusal.
  const auto without = [](std::string text, std::string_view part, std::string_view instead) {
    const size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return text.replace(at, part.size(), instead);
  };
  const std::string crossing = CrossingObjects();
  const std::string intro = IntroObjects();
  // Each row holds the scene text, the piece to take out, what to put in its place, and a part of
  // the error that has to name the field.
  const std::tuple<std::string, std::string_view, std::string_view, std::string_view> cases[] = {
      {crossing, "{points: [S1/Top, S1/In, S1/Out, S1/Gone]},", "", "'waterLines' needs three streams"},
      {crossing, "S2/Top, S2/In, S2/Out, S2/Gone", "S2/Top, S2/In, S2/Out", "'waterLines' needs three streams"},
      {crossing, "Start, BlockA, BlockB, Far, Gathering", "Start, BlockA, BlockB, Far", "'entityPath' needs five"},
      {crossing, "{anim: Mother, waterDive: Mother/Dive}", "", "'entity' needs the four"},
      {crossing, "blocks: [Block1, Block2]", "blocks: [Block1]", "'blocks' needs the two"},
      {crossing, "woodSprites: [props/toys/beach-ball, props/toys/star-ball]", "woodSprites: []", "'woodSprites'"},
      {crossing, "woodTemplate: crossing/log", "woodTemplate: crossing/plain", "'woodTemplate' needs a log"},
      {crossing, "Jump: {clip: none}, FallDown: {clip: none}", "Jump: {clip: none}", "'FallDown'"},
      {intro, "family: [Girl, Boy, Mother, Father]", "family: [Girl, Boy, Mother]", "'family' needs"},
      {intro, "points: [Top, In, Out, Gone]", "points: [Top, In, Out]", "'waterLine' needs four points"},
      {intro, "woodSprites: [props/toys/beach-ball]", "woodSprites: []", "'woodSprites'"},
      {intro, "StartGame: {clip: none}", "Go: {clip: none}", "StartGame"},
  };
  for (const auto& [objects, part, instead, error] : cases) {
    SCOPED_TRACE(error);
    OpenScene(without(objects, part, instead), "Bad");
    EXPECT_TRUE(TookError(error));
    EXPECT_TRUE(Stage::Find("Survivor")) << "the open scene stays";
  }
}

}  // namespace
