/*
 * Checks the water slide on small scenes written out in the tests and on the full LaneSlide scene.
 * A lane is a spline sampled into points; the girl joins it at the sample nearest to her, follows
 * it, and passes to its next neighbour or, by an arrow, to the one above or below. States,
 * obstacles, waypoint effects and the camera hang on that movement, so tests place her, call
 * BeginSliding and then read her position, lane, animation and the sounds heard. The order
 * matters: a lane is joined from where she stands, so her position is set first. The last tests
 * boot the full scene and follow the ride from the walk in to the pool.
 */
#include <fmt/format.h>

#include <functional>
#include <limits>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/splines/cubic_bezier_spline.h"
#include "game/kit/splines/spline_mesh.h"
#include "games/slide-river/lane-slide/character.h"
#include "games/slide-river/lane-slide/module.h"
#include "games/slide-river/lane-slide/obstacles.h"
#include "games/slide-river/lane-slide/scene_flow.h"
#include "games/slide-river/lane-slide/slide_path.h"
#include "games/slide-river/lane-slide/states.h"
#include "games/slide-river/river-kit/module.h"

namespace {

using namespace engine;
using namespace Game::Scripts::Game::WaterSlide;
using testing::ElementsAre;

/// Three straight lanes of two stretches, 9 units each: T at y 2, M at 0 and B at -2. The girl stands at the start of
/// M, and the arrows on the canvas move her.
std::string Lanes(std::string_view extra = "") {
  // For M and stretch 0 this writes M0 with control points at x 0, 3, 6 and 9, y 0, T0 above, B0
  // below and M1 next. M1 runs from 9 to 18 and gets no next neighbour, which is what makes it a
  // last lane. An empty neighbour name leaves its field out.
  std::string lanes;
  for (const auto& [name, y, top, bottom] : {std::tuple{"T", 2, "", "M"}, {"M", 0, "T", "B"}, {"B", -2, "M", ""}}) {
    for (int stretch = 0; stretch < 2; ++stretch) {
      const int from = 9 * stretch;
      lanes += fmt::format(
          "{{name: {0}{1}, Game.CubicBezierSpline: {{controlPoints: [[{2}, {3}], [{4}, {3}], [{5}, {3}], [{6}, "
          "{3}]]}}, "
          "Game.Scripts.Game.WaterSlide.SlidePath: {{spline: .{7}{8}{9}}}}},",
          name, stretch, from, y, from + 3, from + 6, from + 9,
          *top ? fmt::format(", topNeighbour: {}{}", top, stretch) : "",
          *bottom ? fmt::format(", bottomNeighbour: {}{}", bottom, stretch) : "",
          stretch == 0 ? fmt::format(", nextNeighbour: {}1", name) : "");
    }
  }
  // The doubled braces come out single. `lanes` and `extra` go in as arguments, so their own
  // braces are left as they are: a test passes plain scene text, and several objects may be given
  // with commas between them.
  return fmt::format(R"([
    {{name: Camera, tag: MainCamera, at: [4, 0], Camera: {{size: 5}}}},
    {{use: cast/nombo, at: [0, 0], scale: 0.5, with: {{animation: ~}}, SortingGroup: {{order: 40}}, Rigidbody: {{type: kinematic}},
      CircleCollider: {{radius: 0.3, trigger: true, tappable: false}},
      Game.Scripts.Game.WaterSlide.Character: {{sortingGroup: ., characterTransform: ., waterSplash: Splash, skeletonAnimation: .}},
      Game.Scripts.Game.WaterSlide.StateController: , Game.Scripts.Game.WaterSlide.Collector: ,
      Game.Scripts.Game.WaterSlide.ObstacleInteraction: {{character: .}},
      children: [{{name: Splash, ParticleSystem: {{pictures: props/effects/droplet, playOnEnable: false, bursts: {{0: 3}}}}}}]}},
    {{name: Flow, Game.Scripts.Game.WaterSlide.SceneInitializer: {{uiInputSystem: Arrows, swipeInputSystem: Flow, character: Nombo}},
      Game.Scripts.Game.WaterSlide.SwipeInputSystem: , Game.Extensions.Swipe: }},
    {{name: Arrows, Canvas: {{}}, Game.Scripts.Game.WaterSlide.UIInputSystem: {{upButton: Up, downButton: Down}},
      children: [{{name: Up, at: [-100, 100], RectTransform: Right, Image: ui/buttons/up, Button: {{}}}},
                 {{name: Down, at: [-100, -100], RectTransform: Right, Image: ui/buttons/down, Button: {{}}}}]}},
    {{name: Lanes, children: [{}]}},
    {}
  ])",
                     lanes, extra);
}

class LaneSlide : public test::GameTest {
 protected:
  // Both modules are needed before a scene is booted, as the scenes here name components of each,
  // such as FollowSmoothCamera from the river one.
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    DownhillAlongTheRiver::Register(registry);
    Game::Scripts::Game::WaterSlide::Register(registry);
  }

  // Looked up by name at each call, so it finds the girl of the present scene even after a test
  // has booted or entered another.
  static Character& Girl() { return *Named("Nombo")->Get<Character>(); }
  static Ref<SlidePath> Lane(std::string_view name) { return Named("Lanes/" + std::string(name))->Get<SlidePath>(); }
  static std::string LaneName() {
    // The name changes as soon as a switch is accepted, before she has glided across, so tests can
    // read it straight after a tap.
    return Girl().CurrentSlidePath() ? Girl().CurrentSlidePath()->GetObject().Name() : std::string("none");
  }
  static Vec2 Where() { return Named("Nombo")->Position(); }
  // Track 0 carries the body's animation and track 1 the talking laid over it.
  static std::string Animation(int track = 0) { return Named("Nombo")->Get<SkeletonAnimation>()->AnimationName(track); }

  void OpenLanes(std::string_view extra = "") {
    BootWith(Lanes(extra));
    Play(1);  // until the curtain has gone and the arrows take taps
  }
  /// Counts the ends of the whole slide.
  int& CountEnds() {
    // Subscribes to the girl of the scene now open, so it comes after OpenLanes. Each call adds
    // another listener to the same counter, and a second one would count every end twice. The
    // reference lets the test watch the number grow.
    Girl().OnSlideCompleted().Add({kForever, [this] { ++_ends; }});
    return _ends;
  }

 private:
  int _ends = 0;
};

// Lanes

TEST_F(LaneSlide, ALaneIsFollowedFromTheSampleNearestToTheGirlAtFiveUnitsASecond) {
  OpenLanes();
  const auto lane = Lane("M0");
  // From before the start the nearest sample is the first, so all 100 come back.
  const std::vector<Vec2> whole = lane->GetPath({-5, 0});
  ASSERT_EQ(whole.size(), 100u);
  EXPECT_THAT(whole.front(), test::IsNear({0, 0}));
  EXPECT_THAT(whole.back(), test::IsNear({9, 0}));
  // The samples lie 9 / 99, about 0.091, apart, so 4.5 falls between numbers 49 and 50 and roughly
  // half of them are left. The y of 3 shows that the point need not be on the lane.
  const std::vector<Vec2> part = lane->GetPath({4.5f, 3});
  EXPECT_LT(part.size(), 60u);
  EXPECT_NEAR(part.front().x, 4.5f, 0.05f);
  EXPECT_THAT(lane->GetPath({20, 0}), ElementsAre(test::IsNear({9, 0}))) << "past the end, only the last sample";

  Girl().BeginSliding(lane);
  Play(1);
  // One second at five units a second; the slack covers the length of a frame.
  EXPECT_NEAR(Where().x, 5, 0.15f);
  Play(1);
  EXPECT_EQ(LaneName(), "M1") << "the next stretch carries on where the first ended";
  // Two seconds make 10 units: 9 on the first stretch and 1 on the second, so nothing is lost at
  // the seam.
  EXPECT_NEAR(Where().x, 10, 0.15f);
}

TEST_F(LaneSlide, TheArrowsMoveHerALaneAndOneUnitAheadAndNoFurtherThanTheEdge) {
  OpenLanes();
  Girl().BeginSliding(Lane("M0"));
  // About two units in, which leaves room on the stretch for the switch and its step ahead.
  Play(0.4f);
  const float before = Where().x;
  TapOn("Up");
  EXPECT_EQ(LaneName(), "T0");
  Play(0.6f);
  EXPECT_NEAR(Where().y, 2, 0.05f) << "she glides across to the lane";
  EXPECT_GT(Where().x, before + 1) << "and joins it a unit further along";
  TapOn("Up");
  EXPECT_EQ(LaneName(), "T0") << "there is no lane above the top one";
  Play(0.2f);
  // A refused switch must not stop the lane she is on.
  EXPECT_TRUE(Lane("T0")->IsMoving());

  // Two taps without any time between them cross two lanes, T0 to M0 to B0, so a switch need not
  // wait for the glide of the one before.
  TapOn("Down");
  TapOn("Down");
  EXPECT_EQ(LaneName(), "B0");
  TapOn("Up");
  EXPECT_EQ(LaneName(), "M0");
  Girl().SetIgnoreInputs(true);
  TapOn("Up");
  EXPECT_EQ(LaneName(), "M0") << "inputs are ignored";
}

TEST_F(LaneSlide, TheLastLaneEndsTheSlideAndASwitchThereEndsItAgainAtOnce) {
  OpenLanes();
  int& ends = CountEnds();
  // M1 begins at x 9; from the origin she would have to be brought there first.
  Named("Nombo")->SetPosition({9, 0});
  Girl().BeginSliding(Lane("M1"));
  ASSERT_TRUE(PlayUntil([&] { return ends > 0; }, 3));
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(Where(), test::IsNear({18, 0}, 0.05f)) << "she stays where the lane ended";
  // Stays past the end for a while to show that it is announced once and not at each frame.
  Play(0.5f);
  EXPECT_EQ(ends, 1);

  // A join at the very end has but one sample to go to: it completes at once instead of moving her on for ever.
  TapOn("Down");
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(LaneName(), "B1");
  EXPECT_THAT(Where(), test::IsNear({18, -2}, 0.05f));
}

TEST_F(LaneSlide, ALaneWithoutPointsIsReportedAndLeavesHerWhereSheIs) {
  OpenLanes(
      "{name: Empty, Game.CubicBezierSpline: {controlPoints: []}, Game.Scripts.Game.WaterSlide.SlidePath: {spline: "
      ".}}");
  int& ends = CountEnds();
  Girl().BeginSliding(Named("Empty")->Get<SlidePath>());
  EXPECT_TRUE(TookError("has no points"));
  Play(0.5f);
  EXPECT_THAT(Where(), test::IsNear({0, 0}));
  EXPECT_EQ(ends, 0);
  // The empty lane has become her current one although it cannot move her, so the arrow asks that
  // lane for a neighbour and finds none.
  TapOn("Up");
  EXPECT_EQ(LaneName(), "Empty") << "it has no neighbours either";
}

TEST_F(LaneSlide, StartingOnTheSameLaneAgainKeepsOneSubscriptionSoNoStretchIsSkipped) {
  OpenLanes();
  Girl().BeginSliding(Lane("M0"));
  Play(0.5f);
  // Reloading joins the current lane again. Were a listener added each time, the end of M0 would
  // be handled more than once and carry her beyond M1.
  Girl().ReloadMovement();
  Girl().ReloadMovement();
  ASSERT_TRUE(PlayUntil([] { return LaneName() == "M1"; }, 3));
  // At five units a second this is 1.5 of the 9 units, so she must still be on M1 unless a stretch
  // was skipped.
  Play(0.3f);
  EXPECT_EQ(LaneName(), "M1");
  EXPECT_TRUE(Lane("M1")->IsMoving());
  EXPECT_FALSE(Lane("M0")->IsMoving());
}

TEST_F(LaneSlide, AFlyingLaneJumpsAfterATakeOffAndSwimsWhereItLands) {
  OpenLanes(
      "{name: Air, Game.CubicBezierSpline: {controlPoints: [[0, 0], [3, 4], [6, 4], [9, 0]]}, "
      "Game.Scripts.Game.WaterSlide.SlidePath: {spline: ., isFlyingPath: true}}");
  const auto air = Named("Air")->Get<SlidePath>();
  // The looping animation set here is the one expected back after the landing, again as a loop.
  Girl().SetCharacterAnimation("RescueTowerAndBigPoolSwimming", true);
  Girl().BeginSliding(air);
  // She is still swimming at 0.6 s and in the jump pose at 0.8 s, so the take-off comes between
  // the two.
  Play(0.6f);
  EXPECT_EQ(Animation(), "RescueTowerAndBigPoolSwimming");
  Play(0.2f);
  EXPECT_EQ(Animation(), "RescueTowerIdleWithCircle");
  EXPECT_GT(Where().y, 1);
  ASSERT_TRUE(PlayUntil([&] { return !air->IsMoving(); }, 5));
  EXPECT_EQ(Animation(), "RescueTowerAndBigPoolSwimming");
  EXPECT_TRUE(Named("Nombo")->Get<SkeletonAnimation>()->Current()->IsLooping());
}

TEST_F(LaneSlide, SheTakesOffThoughSomethingStopsHerButNotOnALaneSheHasLeftNorAfterLanding) {
  // `lane` holds control points, `after` is what happens to her 0.35 s into the flight, and
  // `shown` is the animation expected at 0.95 s.
  struct Case {
    const char* what;
    const char* lane;
    std::function<void()> after;
    const char* shown;
  };
  // Stopping her movement leaves the take-off pending, while changing lane or landing cancels it.
  // The third lane is a little over 1.2 units long, about a quarter of a second, so she is down
  // before the take-off is due.
  const Case cases[] = {
      {"stopped on the way", "[[0, 0], [3, 4], [6, 4], [9, 0]]", [] { Girl().DisableMovement(); },
       "RescueTowerIdleWithCircle"},
      {"moved up a lane", "[[0, 0], [3, 4], [6, 4], [9, 0]]", [this] { TapOn("Up"); }, "RescueTowerAndBigPoolSwimming"},
      {"landed already", "[[0, 0], [0.4, 0.3], [0.8, 0.3], [1.2, 0]]", [] {}, "RescueTowerAndBigPoolSwimming"},
  };
  // OpenLanes boots a new scene on each turn, so no case inherits the pose or lane of the one
  // before.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // This text passes through fmt::format itself to take in the control points, so here the
    // braces have to be doubled.
    OpenLanes(fmt::format(
        "{{name: Air, Game.CubicBezierSpline: {{controlPoints: {}}}, "
        "Game.Scripts.Game.WaterSlide.SlidePath: {{spline: ., isFlyingPath: true, topNeighbour: Lanes/T0}}}}",
        each.lane));
    Girl().SetCharacterAnimation("RescueTowerAndBigPoolSwimming", true);
    Girl().BeginSliding(Named("Air")->Get<SlidePath>());
    // Ahead of the take-off, which the test above finds between 0.6 and 0.8 s; the 0.6 s played
    // afterwards go past it.
    Play(0.35f);
    each.after();
    Play(0.6f);
    EXPECT_EQ(Animation(), each.shown);
  }
}

TEST_F(LaneSlide, WaypointEffectsFireAtSamplesCountedFromWhereSheJoined) {
  // Each effect starts at its reach index and, where it has an exit index, is undone there. The
  // ranges follow one another, 10 to 20, 30 to 40, then 50, so that the waits below can meet them
  // in turn. The one named Never is given no indices at all.
  OpenLanes(R"({name: Effects, children: [
      {name: Deep, Game.Scripts.Game.WaterSlide.SortingOrderProcessing: {waypointReachIndex: 10, wayPointExitIndex: 20, neededSortingOrder: 5}},
      {name: Flip, Game.Scripts.Game.WaterSlide.CharacterFlipProcessing: {waypointReachIndex: 30, wayPointExitIndex: 40}},
      {name: Never, Game.Scripts.Game.WaterSlide.CharacterFlipProcessing: {}},
      {name: Splash, Game.Scripts.Game.WaterSlide.WaterSplashPathProcessing: {waypointReachIndex: 50}}]},
    {name: Lane, Game.CubicBezierSpline: {controlPoints: [[0, 0], [3, 0], [6, 0], [9, 0]]},
     Game.Scripts.Game.WaterSlide.SlidePath: {spline: ., pathProcessing: [Effects/Deep, Effects/Flip, Effects/Never, Effects/Splash]}})");
  const auto lane = Named("Lane")->Get<SlidePath>();
  // A hundred samples have 99 gaps between them, so sample 10 is at x 0.91, sample 20 at 1.82 and
  // sample 50 at 4.55.
  const float sample = 9.f / 99;
  Girl().BeginSliding(lane);
  ASSERT_TRUE(PlayUntil([&] { return Girl().SortingOrder() == 5; }, 2));
  EXPECT_NEAR(Where().x, 10 * sample, 0.1f);
  // 40 is the order the girl's sorting group has in Lanes(), so leaving the range brings back her
  // own value.
  ASSERT_TRUE(PlayUntil([&] { return Girl().SortingOrder() == 40; }, 2));
  EXPECT_NEAR(Where().x, 20 * sample, 0.1f);
  // A negative x scale is the flip; the next wait sees it turned back at the exit index.
  ASSERT_TRUE(PlayUntil([&] { return Named("Nombo")->LocalScale().x < 0; }, 2));
  ASSERT_TRUE(PlayUntil([&] { return Named("Nombo")->LocalScale().x > 0; }, 2));
  ASSERT_TRUE(PlayUntil([&] { return std::ranges::count(sounds, "fx-4") == 1; }, 2));
  EXPECT_NEAR(Where().x, 50 * sample, 0.1f);
  ASSERT_TRUE(PlayUntil([&] { return !lane->IsMoving(); }, 2));
  EXPECT_GT(Named("Nombo")->LocalScale().x, 0) << "the processing with no indices never fired";

  // Joined at x 4.5, the sample that comes tenth is well past the lane's own tenth.
  Named("Nombo")->SetPosition({4.5f, 0});
  Girl().BeginSliding(lane);
  ASSERT_TRUE(PlayUntil([&] { return Girl().SortingOrder() == 5; }, 2));
  // Ten samples on from 4.5 is about 5.41, while counting from the start of the lane would give
  // 0.91. The wait above can work a second time because the first ride restored the order to 40.
  EXPECT_NEAR(Where().x, 4.5f + 10 * sample, 0.15f);
}

// States

TEST_F(LaneSlide, AStatePlaysItsAnimationAndIsDoneOnlyWhenSomethingElseTakesItsPlace) {
  OpenLanes(
      R"({name: States, Game.Scripts.Game.WaterSlide.StateControllerInitializer: {stateController: Nombo, spineStates: [Swim, Float], jumpToWaterState: Jump},
      children: [
        {name: Swim, Game.Scripts.Game.WaterSlide.SpineState: {state: RescueTowerAndBigPoolSwimming, skeletonAnimation: Nombo, animationName: RescueTowerAndBigPoolSwimming, onExit: Nombo/Splash.Play}},
        {name: Float, Game.Scripts.Game.WaterSlide.SpineState: {state: RescueTowerAndBigPoolIdle, skeletonAnimation: Nombo, animationName: RescueTowerAndBigPoolIdle}},
        {name: Jump, Game.Scripts.Game.WaterSlide.JumpToWaterState: {character: Nombo, characterAppearenceLoader: Nombo, skeletonAnimation: Nombo, characterRoot: Nombo, walkTarget: Edge, jumpTarget: Landing}},
        {name: Edge, at: [1, 0]}, {name: Landing, at: [3, -1]}]})");
  auto& states = *Named("Nombo")->Get<StateController>();
  int completed = 0;
  // Subscribed before the first state is entered, so that no completion can be missed.
  states.OnStateCompleted().Add({kForever, [&] { ++completed; }});

  states.Enter(State::RescueTowerAndBigPoolSwimming);
  EXPECT_EQ(Animation(), "RescueTowerAndBigPoolSwimming");
  Play(3);
  EXPECT_EQ(completed, 0) << "a loop going round is not an end";
  Girl().SetCharacterAnimation("RescueTowerIdleWithCircle", false);
  // The change of animation is made from outside the state, which is given two frames to notice
  // it.
  Step(2);
  EXPECT_EQ(completed, 1) << "a lane set another animation";

  // `spineStates` lists just Swim and Float here, so entering this one ends the state she was in
  // and leaves none.
  states.Enter(State::RescueTowerWalkWithCircle);
  EXPECT_EQ(states.Current(), State::None) << "no state of that name";
  states.Enter(State::RescueTowerAndBigPoolIdle);
  EXPECT_EQ(states.Current(), State::RescueTowerAndBigPoolIdle);
  EXPECT_EQ(completed, 1) << "entering another state ends the last without calling it done";
}

TEST_F(LaneSlide, TheJumpWalksToTheEdgeTakesTheShoesOffAndSplashesOnceOnTheJumpEvent) {
  OpenLanes(
      R"({name: States, Game.Scripts.Game.WaterSlide.StateControllerInitializer: {stateController: Nombo, spineStates: [], jumpToWaterState: Jump},
      children: [
        {name: Jump, Game.Scripts.Game.WaterSlide.JumpToWaterState: {character: Nombo, characterAppearenceLoader: Nombo, skeletonAnimation: Nombo, characterRoot: Nombo, walkTarget: Edge, jumpTarget: Landing}},
        {name: Edge, at: [1.5, 0]}, {name: Landing, at: [3, -1]}]})");
  auto& states = *Named("Nombo")->Get<StateController>();
  const auto skeleton = Named("Nombo")->Get<SkeletonAnimation>();
  int completed = 0;
  states.OnStateCompleted().Add({kForever, [&] { ++completed; }});
  states.Enter(State::JumpToWater);
  EXPECT_EQ(Animation(), "RescueTowerWalkWithCircle");
  // The edge is 1.5 units away, so at one unit a second she is 0.1 short of it.
  Play(1.4f);
  EXPECT_LT(Where().x, 1.5f) << "a unit a second";
  ASSERT_TRUE(PlayUntil([] { return Animation() == "RescueTowerJumpWithCircle"; }, 1));
  // The shoes go by emptying the attachment in that slot, and this has happened by the time the
  // jump animation starts.
  EXPECT_TRUE(skeleton->AttachmentIn("sneakers").empty());
  // Raised by hand in the middle of the jump animation, to show that the name of the event is
  // looked at and not just its arrival.
  skeleton->OnEvent().Raise("land");
  Step();
  EXPECT_THAT(Where(), test::IsNear({1.5f, 0}, 0.02f)) << "another event is not the jump";
  // No Jump event has been raised by hand so far, so the one that sends her to the landing comes
  // from the animation as it plays.
  ASSERT_TRUE(PlayUntil([&] { return completed == 1; }, 4));
  EXPECT_THAT(Where(), test::IsNear({3, -1}, 0.02f));
  EXPECT_EQ(std::ranges::count(sounds, "fx-4"), 1);
  // Comes after the state is done. A listener still in place would move her, splash or report the
  // end again.
  skeleton->OnEvent().Raise("Jump");
  Play(1.5f);
  EXPECT_EQ(completed, 1) << "a second jump is not heard";
}

TEST_F(LaneSlide, SheChattersInTurnWhileTheStateLastsAndAMissingLineIsSkipped) {
  OpenLanes(
      R"({name: States, Game.Scripts.Game.WaterSlide.StateControllerInitializer: {stateController: Nombo, spineStates: [Swim, Float], jumpToWaterState: Jump},
      children: [
        {name: Swim, Game.Scripts.Game.WaterSlide.SpineState: {state: RescueTowerAndBigPoolSwimming, skeletonAnimation: Nombo, animationName: RescueTowerAndBigPoolSwimming}},
        {name: Float, Game.Scripts.Game.WaterSlide.SpineState: {state: RescueTowerAndBigPoolIdle, skeletonAnimation: Nombo, animationName: RescueTowerAndBigPoolIdle}},
        {name: Jump, Game.Scripts.Game.WaterSlide.JumpToWaterState: {character: Nombo, characterAppearenceLoader: Nombo, skeletonAnimation: Nombo, characterRoot: Nombo, walkTarget: Jump, jumpTarget: Jump}},
        {name: Chatter, Game.Scripts.Game.WaterSlide.NomboEmotions: {spineState: Swim, skeletonAnimation: Nombo, emotions: [ep-vk-24, no-such-line, ep-vk-30]}}]})");
  auto& states = *Named("Nombo")->Get<StateController>();
  const auto chatter = Named("States/Chatter")->Get<NomboEmotions>();
  // Keeps the spoken lines in the order heard and leaves out effects, which have other prefixes.
  const auto said = [&] {
    std::vector<std::string> lines;
    for (const auto& sound : sounds)
      if (sound.starts_with("ep-")) lines.push_back(sound);
    return lines;
  };
  states.Enter(State::RescueTowerAndBigPoolSwimming);
  Play(1.9f);
  EXPECT_TRUE(said().empty()) << "two seconds at least before the first line";
  ASSERT_TRUE(PlayUntil([&] { return said().size() == 1; }, 2.2f));
  EXPECT_EQ(Animation(1), "RescueTowerAndBigPoolSay");
  // Allows for two pauses, because the missing line may use up a turn before the next one is
  // spoken.
  ASSERT_TRUE(PlayUntil([&] { return said().size() == 2; }, 14));
  EXPECT_TRUE(TookError("no-such-line"));
  ASSERT_TRUE(PlayUntil([&] { return Animation(1) == "RescueTowerAndBigPoolSay"; }, 2));
  EXPECT_THAT(said(), ElementsAre("ep-vk-24", "ep-vk-30")) << "the missing line was left out";

  states.Enter(State::RescueTowerAndBigPoolIdle);
  // Read without playing a frame, so the talking track must be cleared inside Enter.
  EXPECT_EQ(Animation(1), "") << "leaving the state stops the talking at once";
  EXPECT_FALSE(chatter->IsChattering());
  Play(5);
  EXPECT_EQ(said().size(), 2u);
  // Three emotions have been used up, the missing one included, so the index has gone 0, 1, 2 and
  // back to 0.
  EXPECT_EQ(chatter->EmotionIndex(), 0) << "the next chatter goes on where this one stopped";
}

// Obstacles and stars

constexpr char kObstacles[] = R"({name: Things, children: [
    {use: lane-slide/star, name: Star, at: [2, 0.3]},
    {use: lane-slide/ring, name: Ring, at: [5, 0]},
    {use: lane-slide/gun, name: Gun, at: [4, 2], with: {lane: Lanes/T0}},
    {use: lane-slide/gun, name: FarGun, at: [13, -2], with: {lane: Lanes/M1}}]},
  {name: Hud, Canvas: {}, Game.Scripts.Game.WaterSlide.ScoreUI: {text: Count},
   Game.Scripts.Game.WaterSlide.CollectorToScoreMediator: {collector: Nombo, scoreUI: Hud},
   children: [{name: Count, RectTransform: {size: [100, 60]}, Text: {text: "0"}}]})";

// On the middle lane the star comes at x 2 and the ring at x 5. The score on the canvas is read
// along with the sounds, so the path from collector through mediator to the text is covered too.
TEST_F(LaneSlide, AStarCountsOnceAndTheRingBouncesHerBackUntilSheChangesLane) {
  OpenLanes(kObstacles);
  Girl().BeginSliding(Lane("M0"));
  ASSERT_TRUE(PlayUntil([&] { return std::ranges::count(sounds, "fx-8") == 1; }, 1));
  EXPECT_EQ(Named("Hud/Count")->Get<Text>()->GetText(), "1");
  EXPECT_FALSE(Named("Things/Star/View")->IsActiveInHierarchy());

  ASSERT_TRUE(PlayUntil([&] { return std::ranges::count(sounds, "spring") == 1; }, 2));
  // Taken at the moment of the bounce; the distance she is thrown back is measured from here.
  const float hit = Where().x;
  TapOn("Up");
  EXPECT_EQ(LaneName(), "M0") << "no lane change while she is thrown back";
  float back = hit;
  // Keeps the smallest x seen, since she turns round within these frames and her position at the
  // end would not tell how far back she went.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    back = std::min(back, Where().x);
  }
  EXPECT_NEAR(back, hit - 3, 0.25f);
  EXPECT_GT(Where().x, back + 0.5f) << "then she slides on again";

  // Back over the star: it was taken already.
  Named("Nombo")->SetPosition({0, 0});
  // Moving her does not change the path she is following; joining the lane again from x 0 does.
  Girl().ReloadMovement();
  ASSERT_TRUE(PlayUntil([&] { return std::ranges::count(sounds, "spring") == 2; }, 3));
  EXPECT_EQ(std::ranges::count(sounds, "fx-8"), 1);
  EXPECT_EQ(Named("Hud/Count")->Get<Text>()->GetText(), "1");
  // Lane changes are refused while she is thrown back, so the tap has to wait until that is over.
  Play(0.6f);
  TapOn("Down");
  ASSERT_TRUE(PlayUntil([] { return LaneName() == "B1"; }, 3)) << "on another lane the ring is no longer in the way";
}

TEST_F(LaneSlide, AGunHoldsHerOnlyOnItsOwnLaneUntilSheMovesAndItsSoundWaitsForHerReturn) {
  OpenLanes(kObstacles);
  const auto gun = Named("Things/Gun")->Get<WaterGun>();
  // Passing another lane's gun sprays nothing and does not stop her.
  Named("Nombo")->SetPosition({1, -2});
  Girl().BeginSliding(Lane("B0"));
  ASSERT_TRUE(PlayUntil([] { return LaneName() == "B1"; }, 3));
  Named("Nombo")->SetPosition({11, -2});
  Girl().BeginSliding(Lane("B1"));
  // From x 11 this is time for 7.5 units, more than the 7 left on B1, so she ends beyond 16 unless
  // the gun held her.
  Play(1.5f);
  EXPECT_FALSE(Named("Things/FarGun")->Get<WaterGun>()->IsSpraying());
  EXPECT_GT(Where().x, 16);

  Named("Nombo")->SetPosition({0, 2});
  Girl().BeginSliding(Lane("T0"));
  ASSERT_TRUE(PlayUntil([&] { return gun->IsSpraying(); }, 2));
  const Vec2 held = Where();
  Play(2);
  EXPECT_THAT(Where(), test::IsNear(held)) << "she stays until she changes lane";
  // A tap that finds no neighbour must not set her free.
  TapOn("Up");
  EXPECT_EQ(LaneName(), "T0") << "nothing above";
  ASSERT_TRUE(gun->Sound());
  TapOn("Down");
  ASSERT_TRUE(PlayUntil([&] { return !gun->IsSpraying(); }, 1));
  // Paused and not stopped, so that the same sound can go on when she returns; the count of one
  // further down depends on it.
  EXPECT_TRUE(gun->Sound().IsPaused());
  EXPECT_GT(Where().x, held.x);

  // She rejoins one unit further on and is still within reach of the gun, which must catch her a
  // second time.
  TapOn("Up");
  ASSERT_TRUE(PlayUntil([&] { return gun->IsSpraying(); }, 1)) << "back on its lane, right under it";
  EXPECT_FALSE(gun->Sound().IsPaused());
  EXPECT_EQ(std::ranges::count(sounds, "water sink"), 1) << "the one sound goes on";

  // Its sound stopped from elsewhere, the gun touches no sound that has ended when she goes, and starts another
  // when she comes back.
  QEL::AudioController::StopSound(WaterGun::kSpraySound, QEL::StreamGroup::FX);
  ASSERT_FALSE(gun->Sound());
  // Complaints about sounds are logged just when this channel is on, so without it the list below
  // would be empty whatever happened.
  QEL::Utility::QELDebugExtensions::SetEnabled(QEL::Utility::QELDebug::Audio, true);
  std::vector<std::string> complaints;
  {
    // Lives to the end of the inner block, so it hears the log while the gun lets her go and
    // nothing of what follows.
    const LogListener listener([&](LogLevel, std::string_view line) {
      if (line.find("already completed") != std::string_view::npos) complaints.emplace_back(line);
    });
    TapOn("Down");
    ASSERT_TRUE(PlayUntil([&] { return !gun->IsSpraying(); }, 1));
  }
  EXPECT_THAT(complaints, testing::IsEmpty());
  TapOn("Up");
  ASSERT_TRUE(PlayUntil([&] { return gun->IsSpraying(); }, 1));
  EXPECT_TRUE(gun->Sound());
  EXPECT_EQ(std::ranges::count(sounds, "water sink"), 2);
}

TEST_F(LaneSlide, TheCameraTakesTheSizeOfTheFirstPlaceNearItAndKeepsItAwayFromThemAll) {
  OpenLanes(R"({name: Near, at: [4, 0], Game.Scripts.Game.WaterSlide.OrthoTarget: {targetOrtho: 3}},
    {name: Far, at: [30, 0], Game.Scripts.Game.WaterSlide.OrthoTarget: {}},
    {name: Zoom, Game.Scripts.Game.WaterSlide.CameraOrthoScale: {camera: Camera, orthoTargets: [Far, Near]}})");
  const auto near = Named("Near")->Get<OrthoTarget>();
  struct Case {
    float distance;
    float size;
  };
  // The target is 3 and the size to blend from is 5. At the centre the result is 0.8 * 3 + 0.2 * 5
  // = 3.4, and it rises evenly to 5 at a distance of 8: halfway, at 4, it is 4.2. At 10 it stays
  // at 5. The place answers up to 10 units away, so x 14.1 is outside.
  for (const Case& each : {Case{0, 3.4f}, Case{4, 4.2f}, Case{8, 5}, Case{10, 5}}) {
    EXPECT_TRUE(near->IsCanProcess({4 + each.distance, 0}));
    EXPECT_NEAR(near->GetCalculatedOrtho(5, {4, each.distance}), each.size, 1e-4f) << each.distance;
  }
  EXPECT_FALSE(near->IsCanProcess({14.1f, 0}));

  const auto camera = Named("Camera")->Get<Camera>();
  Step();
  EXPECT_NEAR(camera->Size(), 3.4f, 1e-4f);
  Named("Camera")->SetPosition({8, 0});
  Step();
  // 4.2 comes out only if the blend starts from the camera's first size of 5. Starting from the
  // 3.4 set a step earlier would give less and shrink the view frame by frame.
  EXPECT_NEAR(camera->Size(), 4.2f, 1e-4f);
  Named("Camera")->SetPosition({-20, 0});
  Step();
  EXPECT_NEAR(camera->Size(), 4.2f, 1e-4f) << "away from them all it keeps the last size";
  Named("Camera")->SetPosition({30, 0});
  Step();
  // Standing right on Far gives 9. Near is 26 units away and has no part in it.
  EXPECT_NEAR(camera->Size(), 0.8f * 10 + 0.2f * 5, 1e-4f) << "the default target is 10";
}

// The scene

TEST_F(LaneSlide, TheSceneWalksHerInAndJumpsAndTheLastLaneEndsInThePoolWithStars) {
  BootInto("LaneSlide");
  Play(0.5f);
  // Tapped half a second into the walk, before any lane has been joined, so an arrow that got
  // through would show as a lane.
  TapOn("Controls/Up");
  EXPECT_EQ(Girl().CurrentSlidePath(), nullptr) << "the arrows do nothing while she walks in";
  auto& states = *Named("Nombo")->Get<StateController>();
  EXPECT_EQ(states.Current(), State::RescueTowerWalkWithCircle);
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(Girl().CurrentSlidePath()); }, 30));
  EXPECT_EQ(LaneName(), "M0");
  EXPECT_EQ(states.Current(), State::RescueTowerAndBigPoolSwimming);
  // Tells whether a line was heard at any time since the test began, whatever came after it.
  const auto ends = [&](std::string_view line) { return std::ranges::find(sounds, line) != sounds.end(); };
  EXPECT_TRUE(ends("n-9") && ends("n-59") && ends("fx-4"));
  EXPECT_FALSE(Girl().IgnoreInputs());
  const auto arrows = Named("Controls")->Get<CanvasGroup>();
  ASSERT_TRUE(PlayUntil([&] { return arrows->Alpha() == 1; }, 1.5f)) << "the arrows come up";

  // Straight to the last stretch: the pool, the closing line and the stars, with no chatter over it and no arrows.
  Named("Nombo")->SetPosition(Named("Lanes/MG")->Get<Game::CubicBezierSpline>()->GetPointInCurveWorldCoordinates(0));
  Girl().BeginSliding(Lane("MG"));
  const auto chatter = [&] {
    return std::ranges::count_if(sounds, [](const auto& sound) { return sound.starts_with("ep-"); });
  };
  // Counted when the last stretch begins, so lines spoken earlier in the ride do not matter for
  // the comparison at the end.
  const auto before = chatter();
  Play(0.5f);
  EXPECT_EQ(arrows->Alpha(), 1) << "the arrows stay while she slides";
  ASSERT_TRUE(PlayUntil([&] { return arrows->Alpha() == 0; }, 3)) << "and go as the last lane ends";
  EXPECT_FALSE(arrows->IsInteractable());
  ASSERT_TRUE(PlayUntil([] { return Game::FinishController::Instance()->IsFinishing(); }, 10));
  EXPECT_TRUE(ends("n-11"));
  EXPECT_EQ(arrows->Alpha(), 0);
  EXPECT_EQ(chatter(), before) << "she begins no line on the way into the pool";
  EXPECT_EQ(states.Current(), State::RescueTowerAndBigPoolIdle);
  EXPECT_EQ(Named("Flow")->Get<SceneIterator>()->Index(), 3);
}

TEST_F(LaneSlide, EveryRingAndGunStandsInALaneWithAnotherBesideItToGetPast) {
  BootInto("LaneSlide");
  Step();
  const auto lanes = Stage::FindAll<SlidePath>(Search::All);
  ASSERT_FALSE(lanes.empty());
  // The stretch that passes nearest to a place, and how near.
  const auto laneAt = [&](Vec2 place) {
    // Starts at infinity so that the first point looked at is taken whatever its distance.
    std::pair<Ref<SlidePath>, float> nearest{nullptr, std::numeric_limits<float>::infinity()};
    for (const auto& lane : lanes) {
      for (const Vec2& point : lane->Get<Game::CubicBezierSpline>()->GetWorldPoints(100)) {
        if (glm::distance(point, place) < nearest.second) nearest = {lane, glm::distance(point, place)};
      }
    }
    return nearest;
  };
  std::vector<std::pair<std::string, Ref<SlidePath>>> held;
  // A ring does not name its lane, so the lane is found from the centre of its collider; a
  // distance of one unit or more means it is in none. Guns name the lane they spray and are taken
  // at their word.
  for (const auto& ring : Stage::FindAll<SwimRing>(Search::All)) {
    const auto [lane, distance] = laneAt(ring->Get<Collider>()->Bounds().Centre());
    EXPECT_LT(distance, 1) << ring->GetObject().Name() << " floats in no lane";
    held.emplace_back(ring->GetObject().Name(), lane);
  }
  for (const auto& gun : Stage::FindAll<WaterGun>(Search::All))
    held.emplace_back(gun->GetObject().Name(), gun->SprayedLane());
  ASSERT_GE(held.size(), 2u);
  for (const auto& [name, lane] : held) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(lane);
    // One neighbour is enough, but it has to belong to this very stretch, since an arrow looks no
    // further than the lane she is on.
    EXPECT_TRUE(lane->TopNeighbour() || lane->BottomNeighbour())
        << "she could not get past it on " << lane->GetObject().Name();
  }
}

TEST_F(LaneSlide, AChildWhoNeverChangesLaneIsShownTheWayPastAgainUntilSheDoes) {
  BootInto("LaneSlide");
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(Girl().CurrentSlidePath()); }, 30));
  const auto helper = Named("Flow/Ride")->Get<FingerHelper>();
  // No arrow is touched, so she keeps to the lane she started on and runs into the ring there.
  ASSERT_TRUE(PlayUntil([&] { return std::ranges::count(sounds, "spring") == 1; }, 15))
      << "the first ring, in her lane";
  const float ring = Where().x;
  EXPECT_EQ(helper->Reminders(), 0);
  ASSERT_TRUE(PlayUntil([&] { return helper->Reminders() == 1; }, 6)) << "held up, she is shown the way again";
  Step();
  EXPECT_TRUE(Named("Controls/Up")->Get<Animator>()->IsIn("Nudge")) << "and the arrow that takes her there jumps";
  EXPECT_GE(std::ranges::count(sounds, "spring"), 2);
  ASSERT_TRUE(PlayUntil([&] { return helper->Reminders() == 2; }, 8)) << "and again, for as long as it takes";
  // Inputs are ignored while she is thrown back, and a tap made then would be lost, leaving the
  // hint up.
  ASSERT_TRUE(PlayUntil([] { return !Girl().IgnoreInputs(); }, 1));
  EXPECT_TRUE(helper->IsShowingTheWay());
  TapOn("Controls/Up");
  Step();
  EXPECT_FALSE(helper->IsShowingTheWay()) << "the hand goes as she takes the way shown";
  // Three units past the ring is further than she could get while it still threw her back.
  ASSERT_TRUE(PlayUntil([&] { return Where().x > ring + 3; }, 3)) << "a lane up, she is past";
  // Long enough for another reminder to have come, judging by the 6 seconds allowed for the first
  // one.
  Play(6);
  EXPECT_EQ(helper->Reminders(), 2) << "sliding on, she needs no hint";
}

TEST_F(LaneSlide, ShortLinesStillWaitForTheWalkSoTheJumpIsNeverLost) {
  // A scene without lanes: two parts run by the iterator, a single spoken line and four units to
  // walk. The line is over well before the walk, which is the order of events under test.
  BootWith(R"([
    {use: cast/nombo, at: [0, 0], with: {animation: ~}, Game.Scripts.Game.WaterSlide.StateController: ,
     Game.Scripts.Game.WaterSlide.Character: {sortingGroup: Group, characterTransform: ., waterSplash: Splash, skeletonAnimation: .},
     children: [{name: Splash, ParticleSystem: {}}, {name: Group, SortingGroup: {}}]},
    {name: Camera, tag: MainCamera, Camera: {}, DownhillAlongTheRiver.FollowSmoothCamera: {}},
    {name: Stop, at: [4, 0]}, {name: Edge, at: [4.5, 0]}, {name: Landing, at: [5, -1]},
    {name: States, Game.Scripts.Game.WaterSlide.StateControllerInitializer: {stateController: Nombo, spineStates: [Walk, Idle], jumpToWaterState: Jump},
     children: [
       {name: Walk, Game.Scripts.Game.WaterSlide.SpineState: {state: RescueTowerWalkWithCircle, skeletonAnimation: Nombo, animationName: RescueTowerWalkWithCircle}},
       {name: Idle, Game.Scripts.Game.WaterSlide.SpineState: {state: RescueTowerIdleWithCircle, skeletonAnimation: Nombo, animationName: RescueTowerIdleWithCircle}},
       {name: Jump, Game.Scripts.Game.WaterSlide.JumpToWaterState: {character: Nombo, characterAppearenceLoader: Nombo, skeletonAnimation: Nombo, characterRoot: Nombo, walkTarget: Edge, jumpTarget: Landing}}]},
    {name: Flow, Game.Scripts.Game.WaterSlide.SceneIterator: {components: [Prepare, Done]},
     children: [
       {name: Prepare, Game.Scripts.Game.WaterSlide.PreparingWaterSlide: {character: Nombo, firstWalkTarget: Stop, followSmoothCamera: Camera,
        characterStateController: Nombo, characterTransform: Nombo, speaker: [ep-vk-24]}},
       {name: Done, Game.Scripts.Game.WaterSlide.GameComplete: {characterStateController: Nombo}}]}])");
  auto& states = *Named("Nombo")->Get<StateController>();
  Play(2);
  EXPECT_EQ(states.Current(), State::RescueTowerWalkWithCircle) << "the line has ended, the walk has not";
  ASSERT_TRUE(PlayUntil([&] { return states.Current() == State::JumpToWater; }, 5));
  // She is still at the stop, x 4, as the jump state begins; that state then walks her the last
  // half unit to the edge.
  EXPECT_THAT(Where(), test::IsNear({4, 0}, 0.05f));
  ASSERT_TRUE(PlayUntil([&] { return std::ranges::count(sounds, "n-11") == 1; }, 6)) << "the jump ended the first part";
  // The index moves on as each part ends, so 2 means that both Prepare and Done are over.
  ASSERT_TRUE(PlayUntil([] { return Named("Flow")->Get<SceneIterator>()->Index() == 2; }, 6))
      << "without a finish panel the last part still ends";
  EXPECT_THAT(Where(), test::IsNear({5, -1}, 0.05f));
}

TEST_F(LaneSlide, LeavingMidRideAndComingBackStartsAgainAtTheTop) {
  BootInto("LaneSlide");
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(Girl().CurrentSlidePath()); }, 30));
  // Far enough into the ride that a lane, a position or open inputs kept from it would show on the
  // second visit.
  Play(3);
  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));
  QEL::SceneManagement::SceneLoaderBase::SwitchToScene("LaneSlide");
  ASSERT_TRUE(Arrives("LaneSlide"));
  EXPECT_EQ(Girl().CurrentSlidePath(), nullptr);
  EXPECT_TRUE(Girl().IgnoreInputs());
  ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(Girl().CurrentSlidePath()); }, 30));
  // Proves that the arrows reach the girl of the new scene and that she begins on the middle lane
  // again.
  TapOn("Controls/Up");
  EXPECT_EQ(LaneName(), "T0");
}

}  // namespace

// A narrow screen shows the girl nearly as large as a wide one. Through the whole ride the arrows stand whole on every
// screen, clear of the home button, the star counter and each other, and clear of the lanes while she rides the middle
// one, where she starts, or the top one. (On the bottom lane the camera follows her down, and the top lane runs up
// under the arrows.)
TEST_F(LaneSlide, EveryScreenShowsTheGirlLargeAndTheArrowsWholeAndClearOfTheLanes) {
  // Added to the line because the samples give only the middle of a lane.
  constexpr float kLaneHalfWidth = 0.8f;  // a lane is drawn this far to either side of its line
  constexpr int kSamplesAStretch = 300;
  std::vector<float> shares;
  OnEveryShape("LaneSlide", [&](Vec2 shape) {
    const std::string at = fmt::format(" at {}x{}", shape.x, shape.y);
    std::vector<std::pair<std::string, Vec2>> lanes;
    // Sampled once for each screen, 301 points to a stretch, in world coordinates. They are put on
    // the screen again at every check, as the camera moves and changes size during the ride.
    for (const Ref<Game::SplineMesh>& drawn : Named("Lanes")->GetAllInChildren<Game::SplineMesh>()) {
      const auto line = drawn->Get<Game::CubicBezierSpline>();
      for (int i = 0; i <= kSamplesAStretch; ++i) {
        lanes.emplace_back(drawn->GetObject().Name(),
                           line->GetPointInCurveWorldCoordinates(static_cast<float>(i) / kSamplesAStretch));
      }
    }
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(Girl().CurrentSlidePath()); }, 30));
    Play(2);
    // Camera size is half the height of the view, so this is the part of the screen's height that
    // the girl takes up.
    shares.push_back(Named("Nombo")->Get<SkeletonAnimation>()->Bounds().Size().y / (2 * Camera::Main()->Size()));

    const Rect screen{{0, 0}, shape};
    const auto arrowsUp = [] { return Named("Controls")->Get<CanvasGroup>()->Alpha() > 0; };
    // She keeps to the middle lane, and goes round what holds her up there by the top one.
    float furthest = Where().x;
    float movedOn = 2;
    // Far enough in the past that the three seconds asked for before a return to the middle lane
    // have already gone by at the start.
    float dodged = -10;
    float second = 2;
    // Checks four times a second of play. The bound of 120 keeps a ride that gets stuck from
    // running on for ever, and the check after the loop then reports it.
    for (; arrowsUp() && second < 120; second += 0.25f, Play(0.25f)) {
      const std::string when = fmt::format(" {} s into the ride{}", second, at);
      const Rect home = Named("ShellCanvas/Home")->Get<RectTransform>()->ScreenRect();
      const Rect counter = Named("Hud/Counter")->Get<RectTransform>()->ScreenRect();
      const Rect up = Named("Controls/Up")->Get<RectTransform>()->ScreenRect();
      const Rect down = Named("Controls/Down")->Get<RectTransform>()->ScreenRect();
      ASSERT_FALSE(up.Overlaps(down)) << when;
      const Camera& camera = *Camera::Main();
      // Turns the half width into pixels: on a screen 1000 high with camera size 5 a unit is 100
      // pixels, so the reach is 80.
      const float reach = kLaneHalfWidth * shape.y / (2 * camera.Size());
      for (const auto& [name, arrow] : {std::pair{"up", up}, std::pair{"down", down}}) {
        ASSERT_TRUE(screen.Contains(arrow.min) && screen.Contains(arrow.max))
            << "the " << name << " arrow is cut" << when;
        ASSERT_FALSE(arrow.Overlaps(home) || arrow.Overlaps(counter)) << name << when;
        for (const auto& [lane, point] : lanes) {
          const Vec2 onScreen = camera.WorldToScreen(point);
          // The distance from a point to a rectangle: on each axis how far the point lies outside,
          // or 0 within. For an arrow from (0,0) to (10,10) and a point at (13,14) that is (3,4),
          // so 5. A point on the arrow gives 0 and fails.
          const float apart = glm::length(glm::max(glm::max(arrow.min - onScreen, onScreen - arrow.max), Vec2(0)));
          ASSERT_GE(apart, reach) << "the " << name << " arrow lies on " << lane << " by " << reach - apart << " px"
                                  << " while she rides " << LaneName() << when;
        }
      }
      // Compared with the furthest point so far, so being thrown back by a ring and sliding up to
      // it again does not count as progress.
      if (Where().x > furthest + 0.5f) {
        furthest = Where().x;
        movedOn = second;
      }
      const bool onTop = LaneName().starts_with('T');
      // More than a second without progress means something holds her, so she changes lane.
      // Setting `movedOn` as well gives her another second before the next try.
      if (second - movedOn > 1) {
        TapOn(onTop ? "Controls/Down" : "Controls/Up");
        movedOn = dodged = second;
      } else if (onTop && second - dodged > 3) {
        // Three seconds on the top lane should have taken her past the obstacle, and she returns
        // to the middle one, for which the arrows must be clear.
        TapOn("Controls/Down");
      }
    }
    EXPECT_FALSE(arrowsUp()) << "the ride does not end" << at;
  });
  ASSERT_EQ(shares.size(), 3u);
  // The shares come in the order the shapes were run, the narrow screen first and the one it is
  // measured against second. At least 85 percent of that height must remain.
  EXPECT_GE(shares[0], 0.85f * shares[1]) << "she is small on a 4:3 screen";
}
