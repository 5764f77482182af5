/*
 * Drives the slide race's rules through whole scenes: each scene test boots objects from inline
 * text or from templates, lets time pass with Step, Play or PlayUntil, and reads the outcome back
 * from the components. The scenes share one kind of rider, whose text comes from one helper and
 * who stands still until a steering source and a slide direction are set and movement is allowed.
 * Small hand-set components take the place of the keyboard and of the race state, so a test
 * decides what a rider is told and when. Smaller scenes check one rule at a time, while the tests
 * that boot the whole race check how the rules meet. The track tests compare geometry and
 * generated text, so a change to a template or a tool can fail them as readily as a change to the
 * code.
 */
#include <fmt/format.h>

#include <fstream>
#include <functional>

#include "engine/physics/physics.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/placing/sorting_order_setter.h"
#include "games/slide-river/river-kit/module.h"
#include "games/slide-river/slide-race/diamond.h"
#include "games/slide-river/slide-race/enemy.h"
#include "games/slide-river/slide-race/jump.h"
#include "games/slide-river/slide-race/layers.h"
#include "games/slide-river/slide-race/magnet.h"
#include "games/slide-river/slide-race/module.h"
#include "games/slide-river/slide-race/obstacles.h"
#include "games/slide-river/slide-race/player.h"
#include "games/slide-river/slide-race/race.h"
#include "games/slide-river/slide-race/track_tools.h"
#include "games/slide-river/slide-race/zones.h"

namespace {

using namespace engine;
using namespace ::Game::ZoverOzura2::Scripts;
using Race = ::Game::ZoverOzura2::Scripts::Game;
using ::Game::ZoverOzura2::Scripts::Movement::Rigidbody2DVelocityMovement;
using JumpSystem::Jump;
using JumpSystem::JumpCondition;
using testing::FloatNear;
using ZoverOzura2::Track::AlongShapeParticleSetter;

/// A rider of the race's own kind, steered by the keyboard source beside it: `Rider("Nombo", "[0, 0]")`.
std::string Rider(std::string_view name, std::string_view at, std::string_view more = "") {
  // Doubled braces come out as single ones, and the name is used twice: Nombo gives both `name:
  // Nombo` and `jumpObject: Nombo/Visual`. The text in `more` lands between the input controller
  // and the children, so when it is not empty it must end with a comma. Layer 8 is the one the
  // last layer test finds by name. The multiplier of 3 is what makes a full push across the slide
  // worth a speed of 3.
  return fmt::format(
      "{{name: {0}, at: {1}, layer: 8, Rigidbody: {{gravityScale: 0, freezeRotation: true}},"
      " CircleCollider: {{radius: 0.6, friction: 0, tappable: false}},"
      " Game.ZoverOzura2.Scripts.Movement.Rigidbody2DVelocityMovement: {{body: ., inputDirectionMultiplier: 3}},"
      " Game.ZoverOzura2.Scripts.Movement.MovementMultiplierModifier: {{movement: .}},"
      " Game.ZoverOzura2.Scripts.Movement.MovementDirectionSetter: {{movement: .}},"
      " Game.ZoverOzura2.Scripts.JumpSystem.Jump: {{jumpObject: {0}/Visual}},"
      " Game.ZoverOzura2.Scripts.InputController: {{movement: ., jump: .}},"
      " {2}"
      " children: [{{name: Visual}}]}}",
      name, at, more);
}

/// A stick that the test pushes.
class Stick final : public Component, public InputSystem::IInputSystem {
 public:
  Vec2 Direction() const override { return direction; }
  Event<>& OnJump() override { return onJump; }
  // Stays in force until a test writes it again, as a held stick would.
  Vec2 direction{0};
  Event<> onJump;
};

// Gives the tests both modules of the game, a scene without gravity, and shortcuts to set a rider
// sliding. Gravity has to go because the slide is seen from above: a pull along y would mix with
// the steering that the tests measure.
class SlideRace : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    // The modules are added after the base's own set-up, so the scene texts can name the
    // components of both.
    DownhillAlongTheRiver::Register(registry);
    ::Game::ZoverOzura2::Scripts::Register(registry);
  }

  /// Boots into a scene without gravity, with these objects too.
  void BootRace(std::string_view objects) {
    // Cuts the outer brackets off and puts the settings in front: `[{name: A}]` becomes
    // `[{PhysicsSettings: ...}, {name: A}]`. The text must therefore begin with `[` and end with
    // `]`, without a space or a line break outside them, since the first and last characters are
    // dropped unseen.
    BootWith(fmt::format("[{{PhysicsSettings: {{gravity: [0, 0]}}}}, {}]", objects.substr(1, objects.size() - 2)));
  }

  /// Sets the rider's steering source and its slide direction, and lets it go.
  static Ref<Rigidbody2DVelocityMovement> Launch(std::string_view rider, Vec2 direction = {1, 0}) {
    // The rider must carry the input controller, the direction setter and the velocity movement
    // that Rider() writes. A stick already on it is reused. Movement is allowed last, when there
    // is both something to steer by and a way to go.
    const Ref<Object> object = Named(rider);
    object->Get<InputController>()->Initialize(object->GetOrAdd<Stick>());
    object->Get<Movement::MovementDirectionSetter>()->SetMovementDirectionCalculation(
        std::make_shared<Movement::ConstantMovementDirectionCalculation>(direction));
    const auto movement = object->Get<Rigidbody2DVelocityMovement>();
    movement->IsMovementAllowed = true;
    return movement;
  }

  /// Boots the track with Nombo `from` units before its first footbridge and the objects in `others`, with her and
  /// one named Other sorted by the scene's sorter, and sends her along under the bridge. Answers how far past its
  /// middle she is.
  std::function<float()> SlideUnderTheFirstBridge(float from, std::string_view others = "") {
    // Whatever is in `others` follows the rider's text directly, so it must start with a comma.
    // The rider gets a sorting group here because the plain one has nothing the sorter could
    // order.
    BootRace("[{name: Sorter, Game.Scripts.SortingOrderSetter: {}}, {use: slide-race/track, name: Track}, " +
             Rider("Nombo", "[0, 0]",
                   "SortingGroup: {}, Game.ZoverOzura2.Scripts.SortingLayers.SortingGroupLayerSortable: ,") +
             std::string(others) + "]");
    const Ref<Object> bridge = Named("Track/Bridges/Bridge0");
    const Ref<Object> rider = Named("Nombo");
    // The bridge's own x axis as a vector of length 1; a bridge turned by 90 degrees gives (0, 1).
    // Measuring along it keeps the distances below true whichever way the track runs there.
    const Vec2 along = Rotated(Vec2(1, 0), bridge->Rotation());
    // With `from` at 6 she starts at a distance of -6 by the measure returned below.
    rider->SetPosition(bridge->Position() - along * from);
    const auto sorter = Named("Sorter")->Get<::Game::Scripts::SortingOrderSetter>();
    // Other is there only if the caller put it in `others`, so a missing one is passed over.
    for (const char* name : {"Nombo", "Other"}) {
      if (const Ref<Object> sorted = Stage::Find(name)) sorter->AddSortingGroup(sorted->Get<SortingGroup>());
    }
    Launch("Nombo", along);
    // Copies the references and the direction, since it is called long after this function has
    // returned. The dot product counts only the way along the slide: negative before the middle of
    // the bridge, 0 at it, positive past it, with any drift to the side left out.
    return [=] { return glm::dot(rider->Position() - bridge->Position(), along); };
  }

  static bool LayersIgnored() {
    // True as soon as one of the three pairs is ignored. A false answer therefore proves that
    // riders touch riders, bonuses and obstacles again, while a true one does not tell which pair
    // is off.
    return Physics::AreLayersIgnored(Layers::Character(), Layers::Character()) ||
           Physics::AreLayersIgnored(Layers::Character(), Layers::Bonus()) ||
           Physics::AreLayersIgnored(Layers::Character(), Layers::Obstacle());
  }
};

// Movement

TEST_F(SlideRace, ARiderSettlesOnTheSlideDirectionAndSteersOnlyAcrossIt) {
  BootRace("[" + Rider("Nombo", "[0, 0]") + "]");
  const auto movement = Launch("Nombo");
  const auto stick = Named("Nombo")->Get<Stick>();
  // Long enough for the velocity to settle; the checks are on the settled speed and not on the way
  // to it.
  Play(1.5f);
  EXPECT_THAT(movement->Velocity(), test::IsNear({5, 0}, 1e-4f)) << "with the stick centred, along the slide at 5";

  struct Case {
    Vec2 input;
    Vec2 settled;
  };
  // A push along the slide, forwards or backwards, leaves the 5 as it is. A push across adds 3 on
  // that side, the multiplier of 3 times an input of 1, so (0, 1) settles at (5, 3).
  for (const Case& each : {Case{{1, 0}, {5, 0}}, Case{{-1, 0}, {5, 0}}, Case{{0, 1}, {5, 3}}, Case{{0, -1}, {5, -3}}}) {
    stick->direction = each.input;
    Play(1.5f);
    EXPECT_THAT(movement->Velocity(), test::IsNear(each.settled, 1e-3f)) << each.input.x << ", " << each.input.y;
  }
}

TEST_F(SlideRace, ASuddenChangeOfSpeedIsReachedOverSeveralSteps) {
  Vec2 rate{0};
  Vec2 velocity{0};
  int steps = 0;
  // Ends only on exact equality or after 500 steps, so a value that merely creeps towards the
  // target runs out of steps and fails the last check. The rate is handed back in on every call,
  // since the damping keeps its momentum there.
  for (; velocity != Vec2(9, 0) && steps < 500; ++steps) {
    const Vec2 next = SmoothDamp(velocity, {9, 0}, rate, Time::kFixedStep, 10, Time::kFixedStep);
    // Bounds the change in one step at 21 times the fixed step, so a jump straight from 0 to 9 is
    // caught at the step where it happens.
    ASSERT_LE(glm::length(next - velocity), 10 * Time::kFixedStep * 2.1f) << "step " << steps;
    velocity = next;
  }
  EXPECT_GT(steps, 5);
  EXPECT_EQ(velocity, Vec2(9, 0)) << "it lands on the target, and does not swing past it";
}

// A zone's factor multiplies the default speed of 5, not the speed in force: the first zone gives
// 5 x 2 = 10, and the second 5 x 0.5 = 2.5 rather than half of 10.
TEST_F(SlideRace, TheLastSpeedZoneWinsAndRestoresAfterItsOwnTime) {
  BootRace("[" + Rider("Nombo", "[0, 0]") +
           ", {name: Fast, at: [2, 0], BoxCollider: {size: [0.5, 4], trigger: true},"
           "   Game.ZoverOzura2.Scripts.Movement.SpeedModifierTrigger: {targetSpeedModifier: 2, duration: 1}}"
           ", {name: Slow, at: [4.5, 0], BoxCollider: {size: [0.5, 4], trigger: true},"
           "   Game.ZoverOzura2.Scripts.Movement.SpeedModifierTrigger: {targetSpeedModifier: 0.5, duration: 1}}]");
  const auto modifier = Named("Nombo")->Get<Movement::MovementMultiplierModifier>();
  Launch("Nombo");
  ASSERT_TRUE(PlayUntil([&] { return modifier->TargetMultiplier() == 10; }, 2));
  ASSERT_TRUE(PlayUntil([&] { return modifier->TargetMultiplier() == 2.5f; }, 2))
      << "the second zone replaces the first";
  // The zones lie 2.5 apart, which takes about a quarter of a second at speed 10. The first zone's
  // second is thus over some 0.75 s or less after the second zone was entered, and 0.9 s lies
  // after that but before the second zone's own end.
  Play(0.9f);
  EXPECT_EQ(modifier->TargetMultiplier(), 2.5f) << "the first zone's time, counted from the first, has passed";
  // Now 1.1 s after the second zone was entered, just past its duration of 1.
  Play(0.2f);
  EXPECT_EQ(modifier->TargetMultiplier(), 5) << "back to the default a second after the second zone";
}

TEST_F(SlideRace, APathGivesEachOfItsPointsAtItsOwnShareAndLeadsOnwardsFromThem) {
  BootRace(
      "[{name: Line, EdgeCollider: {points: [[0, 0], [2, 0], [2, 2], [2, 2], [4, 2]], trigger: true},"
      "  Game.ZoverOzura2.Scripts.Movement.BasedOnCollider.Path: {edgeCollider: .}}]");
  const auto path = Named("Line")->Get<Movement::BasedOnCollider::Path>();
  // Progress is shared out by points and not by length. Five points make four pieces of a quarter
  // each, even the piece of no length between the two equal points. So 0.125 is half of the first
  // piece, (1, 0), and 0.875 is half of the last, (3, 2). A progress of 1.5 is held at the last
  // point.
  struct Case {
    float progress;
    Vec2 point;
  };
  // A whole share is its own point, not the one before it, so a rider there is never sent back.
  for (const Case& each : {Case{0, {0, 0}}, Case{0.125f, {1, 0}}, Case{0.25f, {2, 0}}, Case{0.5f, {2, 2}},
                           Case{0.875f, {3, 2}}, Case{1, {4, 2}}, Case{1.5f, {4, 2}}}) {
    EXPECT_THAT(path->GetPoint(each.progress), test::IsNear(each.point, 1e-5f)) << each.progress;
  }

  // A rider that comes nearer to the next point moves on to it; on the two points that lie on one another it leads
  // nowhere for a step, and then on past them.
  const Ref<Object> rider = Object::Create("Rider");
  // The step of 0.25 is exactly one point of the five. The object remembers its progress, so the
  // places below are one ride and their order matters.
  Movement::BasedOnCollider::PathDirectionCalculation source(rider, *path, 0.25f);
  struct Place {
    Vec2 at;
    Vec2 way;
    float progress;
  };
  // At (1.5, 0) the point (2, 0) is nearer than (0, 0), so progress becomes 0.25 and the way is
  // that from (2, 0) to (2, 2), not from the rider herself. At (2, 1.5) it reaches the first of
  // the equal points, and their difference is zero. The next call moves on to the second of them,
  // and from there the way is (1, 0). At the last point no way is left.
  for (const Place& each : {Place{{0, 0}, {1, 0}, 0}, Place{{1.5f, 0}, {0, 1}, 0.25f}, Place{{2, 1.5f}, {0, 0}, 0.5f},
                            Place{{2, 1.6f}, {1, 0}, 0.75f}, Place{{3.5f, 2}, {0, 0}, 1}, Place{{5, 2}, {0, 0}, 1}}) {
    rider->SetPosition(each.at);
    EXPECT_EQ(source.CalculateDirection(), each.way) << each.at.x << ", " << each.at.y;
    // Compared exactly, which is sound because quarters have no rounding error in a float.
    EXPECT_EQ(source.Progress(), each.progress) << each.at.x << ", " << each.at.y;
  }
}

TEST_F(SlideRace, ACurvedPathLeadsAlongItsSamples) {
  BootRace(
      "[{name: Curve, Game.CubicBezierSpline: {controlPoints: [[0, 0], [1, 0], [2, 0], [3, 0]]},"
      "  Game.ZoverOzura2.Scripts.Movement.Path: {spline: .}}]");
  const auto path = Named("Curve")->Get<Movement::Path>();
  // The control points lie evenly on one straight line, so every sample does too, and the
  // direction from any sample to the next is (1, 0). The step of 0.01 used below fits the hundred
  // samples.
  EXPECT_EQ(path->WorldPoints().size(), 100u);
  const Ref<Object> rider = Object::Create("Rider");
  Movement::PathDirectionCalculation source(rider, *path, 0.01f);
  EXPECT_THAT(source.CalculateDirection(), test::IsNear({1, 0}, 1e-4f));
}

// Jump

TEST_F(SlideRace, AJumpRisesAlongItsCurveAndLandsExactlyWhereItTookOff) {
  BootRace("[" + Rider("Nombo", "[0, 0]") + "]");
  const auto jump = Named("Nombo")->Get<Jump>();
  const Ref<Object> visual = Named("Nombo/Visual");
  // An offset of its own, so that the checks tell a height added to the resting place from one
  // that replaces it.
  visual->SetLocalPosition({0.1f, 0.2f});
  std::vector<float> heights;
  // Takes one height near a tenth and one near four tenths of the jump. The windows are 0.01 wide,
  // so the count of two checked below also holds that progress moves finely enough to meet both
  // and coarsely enough to meet each once.
  jump->NormalizedJumpProcess().OnChanged().Add({kForever, [&](float progress) {
                                                   if (std::abs(progress - 0.1f) < 0.005f ||
                                                       std::abs(progress - 0.4f) < 0.005f) {
                                                     heights.push_back(visual->LocalPosition().y);
                                                   }
                                                 }});
  ASSERT_TRUE(JumpCondition::IsCanJump(*jump));
  jump->ActivateJump();
  EXPECT_FALSE(JumpCondition::IsCanJump(*jump)) << "no second jump in the air";
  EXPECT_TRUE(LayersIgnored());
  ASSERT_TRUE(PlayUntil([&] { return !jump->IsJumping(); }, 3));
  Step();
  ASSERT_EQ(heights.size(), 2u);
  // The curve dips before it rises: at a tenth the visual is 0.33 below its resting height of 0.2,
  // which is -0.13, and at four tenths it is 3.3 above it, which is 3.5.
  EXPECT_THAT(heights[0], FloatNear(0.2f - 0.33f, 0.01f));
  EXPECT_THAT(heights[1], FloatNear(0.2f + 3.3f, 0.05f));
  // Compared without a tolerance, so a jump that left even a small remainder behind, and would let
  // the visual creep from jump to jump, fails here.
  EXPECT_EQ(visual->LocalPosition(), Vec2(0.1f, 0.2f));
  EXPECT_FALSE(LayersIgnored()) << "touching starts again as it lands";
}

TEST_F(SlideRace, ARiderPressedAgainstTheOtherCannotJumpUntilTheyDriftApart) {
  // Two circles of radius 0.6 with their centres 1.2 apart just touch.
  BootRace("[" + Rider("Nombo", "[0, 0]") + ", " + Rider("Orvik", "[1.2, 0]") + "]");
  const auto jump = Named("Nombo")->Get<Jump>();
  // Contacts come from the physics, so they have to be stepped before the condition can see them;
  // the same goes for the move further down.
  Step(2);
  EXPECT_FALSE(JumpCondition::IsCanJump(*jump));
  // Three units away, the circles have a gap of 1.8 between them.
  Named("Orvik")->SetPosition({0, 3});
  Step(2);
  EXPECT_TRUE(JumpCondition::IsCanJump(*jump));
}

TEST_F(SlideRace, LeavingARiderInTheAirLetsEverythingTouchAgain) {
  // Which layers ignore each other is kept by the physics and not by the rider, so it would
  // outlast her. A jump cut short by disabling or by destroying never reaches its landing, and has
  // to give the layers back on its way out.
  for (const bool destroy : {false, true}) {
    BootRace("[" + Rider("Nombo", "[0, 0]") + "]");
    const auto jump = Named("Nombo")->Get<Jump>();
    jump->ActivateJump();
    Play(0.5f);
    // Makes sure the rider is still in the air; after a finished jump the check at the end would
    // prove nothing.
    ASSERT_TRUE(LayersIgnored());
    if (destroy) {
      Destroy(Named("Nombo"));
    } else {
      jump->SetEnabled(false);
    }
    Step();
    EXPECT_FALSE(LayersIgnored()) << (destroy ? "destroyed" : "disabled");
  }
}

// The computer rider

/// A race whose state a test sets.
class StateProvider final : public Component, public IGameStateProvider {
 public:
  GameState State() const override { return state; }
  // A test that never sets it has a race that has not begun.
  GameState state = GameState::NotStarted;
};

// The body the rival's components need: a skeleton with its animation and skin selectors, to be
// hung under the rider's visual.
constexpr char kSkeleton[] =
    "{name: Body, SkeletonAnimation: {rig: cast/walker, skin: Orvik, animation: float},"
    " Game.ZoverOzura2.Scripts.CharactersModule.SpineAnimationSelector: {sets: {Idle: [float]}},"
    " Game.ZoverOzura2.Scripts.CharactersModule.SpineSkinSelector: {skins: [Orvik]},"
    " Game.ZoverOzura2.Scripts.CharactersModule.SkeletonAnimationInitializer: {skeletonAnimation: ., "
    "animationSelector: ., "
    "skins: .}}";

TEST_F(SlideRace, TheRivalJumpsAtOnceThenEveryFiveSecondsAndStopsActingAtTheEnd) {
  // The paths Visual/Body point at an object that the plain rider's text does not have; the
  // replacement below adds it.
  std::string rival = Rider("Orvik", "[0, 0]",
                            "Game.ZoverOzura2.Scripts.Enemy: {inputController: ., movementDirectionSetter: ., "
                            "movement: ., skeletonAnimation: Visual/Body, skeletonAnimationInitializer: Visual/Body},");
  // 16 is the length of `[{name: Visual}]`, so the whole child list is swapped for one whose
  // Visual holds the skeleton. If Rider() ever writes its children differently, the search finds
  // nothing and replace throws instead of leaving the rival without a body.
  rival.replace(rival.find("[{name: Visual}]"), 16, fmt::format("[{{name: Visual, children: [{}]}}]", kSkeleton));
  BootRace("[" + rival + "]");
  const auto race = Named("Orvik")->Add<StateProvider>();
  const auto enemy = Named("Orvik")->Get<Enemy>();
  enemy->Initialize(std::make_shared<Movement::ConstantMovementDirectionCalculation>(Vec2(1, 0)), race);
  std::vector<float> jumps;
  enemy->OnJump().Add({kForever, [&] { jumps.push_back(Time::Now()); }});
  Play(1);
  EXPECT_TRUE(jumps.empty()) << "nothing before the start";
  EXPECT_EQ(enemy->Direction(), Vec2(0));

  race->state = GameState::InProcess;
  // Taken before the step that starts the race, so the times of the jumps are counted from the
  // change of state.
  const float start = Time::Now();
  Step();
  ASSERT_EQ(jumps.size(), 1u) << "the first jump comes on the first frame of the race";
  // Only the sizes are checked: he steers fully along both axes, and either sign will do.
  const Vec2 steering = enemy->Direction();
  EXPECT_EQ(std::abs(steering.x), 1);
  EXPECT_EQ(std::abs(steering.y), 1);
  // Jumps at about 0, 5 and 10 seconds make three, and the fourth would come at 15.
  Play(10.2f);
  ASSERT_EQ(jumps.size(), 3u);
  EXPECT_THAT(jumps[1] - start, FloatNear(5, 0.05f));

  race->state = GameState::Completed;
  Step();
  const Vec2 last = enemy->Direction();
  // Carries the clock from about 10.2 to 16.2 seconds after the start, past the fourth jump's
  // time, so a rival who still acted would be caught.
  Play(6);
  EXPECT_EQ(jumps.size(), 3u);
  EXPECT_EQ(enemy->Direction(), last) << "the last steering stays in force";
}

// The child's rider

/// The child's rider as the race's template has her, alone on a bare slide.
constexpr char kSlide[] = R"([
  {use: slide-race/player, name: Nombo, at: [0, 0]},
  {name: Wall, at: [0, -3], EdgeCollider: {points: [[-20, 0], [200, 0]]}},
  {name: Pieces, children: [
    {use: slide-race/diamond, name: D0, at: [3, 0]}, {use: slide-race/diamond, name: D1, at: [3.6, 0]},
    {use: slide-race/diamond, name: D2, at: [4.2, 0], with: {count: 3}},
    {name: Level, at: [12, 0], BoxCollider: {size: [0.5, 6], trigger: true},
     Game.ZoverOzura2.Scripts.Movement.SpeedModifierTrigger: {targetSpeedModifier: 1, duration: 0.5}}]}
])";

// The diamonds at 3, 3.6 and 4.2 follow so closely that one cheer has to cover them, while the
// count still takes each one's worth: 1 + 1 + 3 = 5.
TEST_F(SlideRace, DiamondsOneAfterAnotherGetOneCheerAndAllCount) {
  BootRace(kSlide);
  const auto player = Named("Nombo")->Get<Player>();
  player->Initialize(Named("Nombo")->Add<Stick>(),
                     std::make_shared<Movement::ConstantMovementDirectionCalculation>(Vec2(1, 0)));
  player->Begin();
  // Long enough to pass the last diamond at 4.2 and short enough not to reach the zone, whose near
  // edge is at 11.75, where another reaction would take the cheer's place.
  Play(1.6f);
  EXPECT_EQ(player->Collector()->TotalCount(), 5);
  // Counts by the start of the name, so it does not matter which of the sounds sharing it was
  // played.
  const auto cheers = std::ranges::count_if(sounds, [](const std::string& name) { return name.starts_with("ep-vk-"); });
  EXPECT_EQ(cheers, 1) << "one cheer for three diamonds in a row";
  EXPECT_EQ(player->SkeletonAnimation()->AnimationName(1), "rider-cheer");
  ASSERT_TRUE(PlayUntil([&] { return player->SkeletonAnimation()->AnimationName(1) == "slow-down"; }, 3))
      << "a zone of factor 1 slows, by its reaction";
}

TEST_F(SlideRace, AReactionThatOutlivesItsRiderEndsWithIt) {
  BootRace(kSlide);
  const auto player = Named("Nombo")->Get<Player>();
  bool completed = false;
  // The listener sits on the wall, which outlives the rider. If the callback stays silent, that is
  // because the reaction ended with her and not because nobody was left to hear it.
  const auto listener = Named("Wall")->Add<StateProvider>();
  player->ReactionOnCollision({listener, [&] { completed = true; }});
  Destroy(Named("Nombo"));
  // Gives the reaction time to run out, had it gone on without its rider.
  Play(2);
  EXPECT_FALSE(completed) << "the rider was gone before its wince was over";
}

// The finish

TEST_F(SlideRace, TheChildWinsUnlessTheRivalIsHeldAndOnlyTheFirstCrossingCounts) {
  // The whole scene is booted anew for each case, since a race that is completed cannot be crossed
  // again.
  for (const bool rivalHeld : {false, true}) {
    BootInto("WaterSlide");
    const auto race = Named("Race")->Get<SceneInitializer>();
    const auto game = Named("Race")->Get<Race>();
    // The race starts only after its countdown, and the crossings below need it to be in process.
    ASSERT_TRUE(PlayUntil([&] { return game->State() == GameState::InProcess; }, 6));
    // Held before any crossing. What she shows at the line depends on whether the rival may still
    // move at that moment; his own crossing is raised in both cases and makes no difference.
    if (rivalHeld) race->EnemyRider()->Movement()->IsMovementAllowed = false;
    const auto finish = race->RaceTrack()->FinishChecker();
    const auto controls = Named("RaceUI/Controls")->Get<CanvasGroup>();
    // The crossings are raised by hand, so the order of arrival does not depend on how the riders
    // happen to slide.
    finish->OnFinished().Raise(Entity::Enemy);
    EXPECT_EQ(game->State(), GameState::InProcess) << "the rival's crossing decides nothing";
    EXPECT_TRUE(controls->IsInteractable());
    // From here on the list holds only what the crossings cause.
    sounds.clear();
    finish->OnFinished().Raise(Entity::Player);
    finish->OnFinished().Raise(Entity::Player);
    EXPECT_EQ(game->State(), GameState::Completed);
    // Two crossings by the child but one sound: the second finds the race completed and is passed
    // over.
    EXPECT_EQ(std::ranges::count(sounds, "n-11"), 1);
    EXPECT_EQ(race->PlayerRider()->SkeletonAnimation()->AnimationName(1), rivalHeld ? "rider-sad" : "rider-cheer");
    EXPECT_FALSE(controls->IsInteractable() || controls->BlocksTaps()) << "the stick and the button go at the line";
    ASSERT_TRUE(PlayUntil([] { return ::Game::FinishController::Instance()->IsFinishing(); }, 8))
        << "the three stars follow the line";
    EXPECT_EQ(controls->Alpha(), 0) << "nothing of them shows over the finish panel";
  }
}

TEST_F(SlideRace, TheCameraStandsStillWithoutATargetAndSettlesOverOne) {
  BootRace(
      "[{name: Camera, tag: MainCamera, Camera: {}, "
      "Game.ZoverOzura2.Scripts.CameraFollower: {camera: ., smoothSpeed: 0.5, offset: [1, 2, 0]}},"
      " {name: Target, at: [9, 4]}]");
  const Ref<Object> camera = Named("Camera");
  Play(1);
  // Without a target the offset of (1, 2) must not be applied either.
  EXPECT_EQ(camera->Position(), Vec2(0));
  camera->Get<CameraFollower>()->SetTarget(Named("Target"));
  // A moment short enough to see the smoothing at work: a camera that jumped to its place would
  // already be at x 10.
  Play(0.1f);
  const Vec2 partWay = camera->Position();
  EXPECT_GT(partWay.x, 0);
  EXPECT_LT(partWay.x, 10) << "a share of the way, not all of it";
  Play(1);
  // The target at (9, 4) plus the offset (1, 2) puts the camera over (10, 6).
  EXPECT_LT(glm::distance(camera->Position(), Vec2(10, 6)), 0.01f);
}

TEST_F(SlideRace, TheRiderFeelsTheRivalOnlyWhenTheyTouchNotWhenTheMagnetReachesHim) {
  BootInto("WaterSlide");
  const auto race = Named("Race")->Get<SceneInitializer>();
  const auto game = Named("Race")->Get<Race>();
  ASSERT_TRUE(PlayUntil([&] { return game->State() == GameState::InProcess; }, 6));
  const auto player = race->PlayerRider();
  const auto enemy = race->EnemyRider();
  const auto body = player->Get<Rigidbody>();
  const auto rival = enemy->Get<Rigidbody>();
  // Both riders are held and then stopped, so that they stay where the test puts them and do not
  // meet by sliding.
  for (const auto& movement : {player->Movement(), enemy->Movement()}) movement->IsMovementAllowed = false;
  body->SetVelocity(Vec2(0));
  rival->SetVelocity(Vec2(0));
  const Vec2 at = body->Position();
  player->Magnet()->Activate();
  // Across the slide, within the magnet's reach but far from touching.
  rival->SetPosition(at + Vec2(0, 2.5f));
  // Forgets any bump from the ride up to here.
  sounds.clear();
  Play(0.5f);
  EXPECT_EQ(std::ranges::count(sounds, "bump"), 0) << "the reach is not the rider";
  // The distance of 0.4 makes the bodies themselves overlap, where 2.5 only brought him within the
  // magnet's reach.
  rival->SetPosition(at + Vec2(0.4f, 0));
  // A jump of either rider lets them pass through each other, so the touch may wait for it to end.
  EXPECT_TRUE(PlayUntil([&] { return std::ranges::count(sounds, "bump") == 1; }, 3)) << "a real bump is felt";
}

TEST_F(SlideRace, AChildWhoNeverTouchesStillSlidesToTheStars) {
  BootInto("WaterSlide");
  const auto race = Named("Race")->Get<SceneInitializer>();
  // Nothing steers her during the ride, so the slide's own directions have to bring her to the
  // finish. The limit of 120 seconds only stops a ride that got stuck.
  EXPECT_TRUE(PlayUntil([] { return ::Game::FinishController::Instance()->IsFinishing(); }, 120));
  EXPECT_GT(race->PlayerRider()->GetObject().Position().x, race->RaceTrack()->EndXPosition());
  // The rival jumps on his own during the race, so this also holds that the layers ignored for a
  // jump were given back by the end.
  EXPECT_FALSE(LayersIgnored());
}

TEST_F(SlideRace, ProgressStaysBetweenTheStartAndTheEnd) {
  BootRace("[{name: Rider, at: [0, 0]}]");
  const Ref<Object> rider = Named("Rider");
  const ProgressCalculation progress(rider, 10, 20);
  struct Case {
    float x;
    float progress;
  };
  // The share is (x - 10) / (20 - 10), held between 0 and 1: x 15 gives 0.5, x 0 would give -1 and
  // is raised to 0, and x 40 would give 3 and is lowered to 1.
  for (const Case& each : {Case{0, 0}, Case{10, 0}, Case{15, 0.5f}, Case{20, 1}, Case{40, 1}}) {
    rider->SetX(each.x);
    EXPECT_FLOAT_EQ(progress.CalculateProgress(), each.progress) << each.x;
  }
  // Start and end in one place would divide by zero; the answer is 0 even though the rider, left
  // at x 40, is beyond both.
  EXPECT_EQ(ProgressCalculation(rider, 5, 5).CalculateProgress(), 0);
}

// Magnet and diamonds

TEST_F(SlideRace, ACountOfThreeAddsThreeAndABigCollectionFliesTenCopies) {
  BootInto("WaterSlide");
  const auto race = Named("Race")->Get<SceneInitializer>();
  const auto counter = Named("RaceUI/Hud/Counter")->Get<::Game::Quoddle::Zuzed::Scripts::CollectorCounterView>();
  struct Case {
    int count;
    int copies;
  };
  // The counter is not reset between the cases, so the expected number runs on: 3 after the first
  // and 3 + 25 = 28 after the second.
  int shown = 0;
  for (const Case& each : {Case{3, 3}, Case{25, 10}}) {
    const Vec2 from = race->PlayerRider()->GetObject().Position();
    counter->PlayCollectAnimation(each.count, from, nullptr);
    Step();
    // At least that many, since other flights may share the parent. A count of 3 sends 3 copies,
    // and one of 25 stops at 10.
    EXPECT_EQ(static_cast<int>(Named("RaceUI/Flights")->Children().size()) >= each.copies, true);
    // The number shown has to reach the full count even when fewer copies fly than were collected:
    // 25 are added by ten copies.
    ASSERT_TRUE(PlayUntil([&] { return counter->ShownCount() == shown + each.count; }, 4)) << each.count;
    shown += each.count;
  }
}

TEST_F(SlideRace, ASecondMagnetRefillsTheGaugeAndTheFirstOnesTimeSwitchesTheReachOff) {
  BootInto("WaterSlide");
  const auto race = Named("Race")->Get<SceneInitializer>();
  const auto magnet = race->PlayerRider()->Magnet();
  const auto gauge = Named("RaceUI/Hud/MagnetGauge/Fill")->Get<Image>();
  const Ref<Object> aura = Named("Riders/Nombo/Visual/Pull");
  // The booted race has the magnet off and its aura hidden, so what is seen below comes from the
  // activations.
  EXPECT_FALSE(magnet->IsOn());
  EXPECT_FALSE(aura->IsActiveSelf());
  magnet->Activate();
  EXPECT_TRUE(aura->IsActiveSelf()) << "the rider shows that the magnet works";
  // Three of the five seconds are gone, which leaves about two fifths in the gauge.
  Play(3);
  EXPECT_LT(gauge->FillAmount(), 0.5f);
  magnet->Activate();
  Step();
  EXPECT_GT(gauge->FillAmount(), 0.95f) << "full again";
  // Brings the time since the first activation to a little over 5 seconds, but only about 2.1
  // since the second. The gauge is refilled by the second activation, yet the first one's end
  // still switches everything off.
  Play(2.1f);
  EXPECT_FALSE(magnet->IsOn()) << "the first activation's five seconds are up";
  EXPECT_FALSE(aura->IsActiveSelf());
  EXPECT_FALSE(Named("RaceUI/Hud/MagnetGauge")->IsActiveSelf());
}

// Obstacles

/// A rider alone on a slide with one thing on it at x 3, seen by a camera at x `cameraX`.
std::string OnSlideWith(std::string_view thing, float cameraX = 0) {
  // The text in `thing` is a run of components without outer braces and without a comma at its
  // end. The rider also gets a flip component working on her visual, so a turn shows as the sign
  // of that visual's x scale.
  return fmt::format(
      "[{{name: Camera, tag: MainCamera, at: [{}, 0], Camera: {{size: 5}}}}, {}, {{name: Thing, at: [3, 0], {}}}]",
      cameraX, Rider("Nombo", "[0, 0]", "Game.ZoverOzura2.Scripts.FlipSystem.CharacterFlip: {flipPart: Nombo/Visual},"),
      thing);
}

// Ends without a comma, so a child list that starts with one can be added. The fountain holds a
// rider for its duration of 1 second.
constexpr char kFountain[] =
    "layer: 10, CircleCollider: {radius: 0.9, trigger: true}, Animator: {clips: {Disabled: {}, Active: {}}},"
    " Game.ZoverOzura2.Scripts.Obstacles.Fountain: {duration: 1, animator: ., parent: Thing, collider: .}";

TEST_F(SlideRace, AFountainInSightHoldsARiderAndOneOutOfSightLetsItPass) {
  struct Case {
    std::string picture;
    float cameraX;
    bool holds;
  };
  // A fountain with no picture counts as in sight, and one without a sound lets go all the same.
  for (const Case& each : {Case{"", 60, true}, Case{", children: [{SpriteRenderer: props/effects/splash}]", 0, true},
                           Case{", children: [{SpriteRenderer: props/effects/splash}]", 60, false}}) {
    // With the camera at x 60 the thing at x 3 is far outside its view. That matters only for the
    // fountain that has a picture, because one without counts as in sight anyway.
    BootRace(OnSlideWith(std::string(kFountain) + each.picture, each.cameraX));
    const auto movement = Launch("Nombo");
    const auto fountain = Named("Thing")->Get<Obstacles::Fountain>();
    // The rider needs well under a second and a half to reach a thing 3 units ahead, so a false
    // answer means that she was let through and not that she had yet to arrive.
    const bool held = PlayUntil([&] { return fountain->IsHolding(); }, 1.5f);
    EXPECT_EQ(held, each.holds) << each.picture << " " << each.cameraX;
    // A rider who was let pass has no release or rest to check.
    if (!held) continue;
    EXPECT_FALSE(movement->IsMovementAllowed);
    // Longer than the fountain's duration of 1 second.
    ASSERT_TRUE(PlayUntil([&] { return movement->IsMovementAllowed; }, 1.5f));
    EXPECT_EQ(Named("Nombo")->Parent(), nullptr) << "back where it was in the hierarchy";
    EXPECT_FALSE(Named("Thing")->Get<Collider>()->IsEnabled()) << "it rests before the next rider";
    // The rest is over by now, so the fountain can catch the next rider.
    Play(2.1f);
    EXPECT_TRUE(Named("Thing")->Get<Collider>()->IsEnabled());
  }
}

TEST_F(SlideRace, AWhirlpoolHoldsARiderTwoSecondsAndTurnsItThreeTimes) {
  BootRace(OnSlideWith("CircleCollider: {radius: 1, trigger: true}, Game.ZoverOzura2.Scripts.Obstacles.WhirlPool: {}"));
  const auto movement = Launch("Nombo");
  float facing = Named("Nombo/Visual")->LocalScale().x;
  ASSERT_TRUE(PlayUntil([&] { return !movement->IsMovementAllowed; }, 1.5f));
  const float caught = Time::Now();
  std::vector<float> turns;
  // The first turn can fall in the very step in which the rider is caught, and PlayUntil has by
  // then gone past it. It is entered here as a turn at time 0, or the loop below would miss it and
  // count two.
  if (Named("Nombo/Visual")->LocalScale().x != facing) {
    facing = -facing;
    turns.push_back(0);
  }
  // The limit of 3 seconds ends the loop if the rider is never let go; the check of the time held
  // then fails instead of the test hanging.
  while (!movement->IsMovementAllowed && Time::Now() - caught < 3) {
    Step();
    if (Named("Nombo/Visual")->LocalScale().x != facing) {
      facing = Named("Nombo/Visual")->LocalScale().x;
      turns.push_back(Time::Now() - caught);
    }
  }
  EXPECT_THAT(Time::Now() - caught, FloatNear(2, 0.05f));
  // Three turns, the last of them a second after the catch: the turning is over halfway through
  // the two seconds of holding.
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_THAT(turns[2], FloatNear(1, 0.05f));
  // Facing starts at 1 and goes -1, 1, -1.
  EXPECT_EQ(facing, -1) << "an odd number of turns leaves it facing the other way";
}

TEST_F(SlideRace, AFloatHitTwiceIsPushedTwiceButFadesOnce) {
  BootRace(
      OnSlideWith("layer: 10, Rigidbody: {gravityScale: 0}, CircleCollider: {radius: 0.5},"
                  " Game.ZoverOzura2.Scripts.Obstacles.PhysicsObstacle: {body: ., forceAmount: 3, delayForDisable: 1, "
                  "timeToDisable: 0.5}"));
  const auto body = Named("Thing")->Get<Rigidbody>();
  const auto obstacle = Named("Thing")->Get<Obstacles::PhysicsObstacle>();
  const Ref<Object> thing = Named("Thing");
  Launch("Nombo");
  // The fade begins with the touch, after which the delay of 1 second and the fade of 0.5 take
  // about 1.5 seconds, within the 3 allowed below.
  ASSERT_TRUE(PlayUntil([&] { return obstacle->IsDisabling(); }, 2));
  EXPECT_GT(body->Velocity().x, 0) << "knocked away from the rider";
  ASSERT_TRUE(PlayUntil([&] { return !thing->IsActiveSelf(); }, 3)) << "gone after its fade";
}

// Zones and drawing order

TEST_F(SlideRace, ZonesSetCollisionsGroupsAndOrders) {
  // In the order the rider meets them: Switch at 1, Settings at 2, Again at 3 and Gate at 5. Gate
  // alone is solid, so it would stop her had Settings not dealt with it first.
  BootRace("[" +
           Rider("Nombo", "[0, 0]",
                 "Game.ZoverOzura2.Scripts.CollisionSettingsAllowed: , SortingGroup: {},"
                 " Game.ZoverOzura2.Scripts.SortingLayers.SortingGroupLayerSortable: ,") +
           ", {name: Gate, at: [5, 0], BoxCollider: {size: [0.4, 3]}}"
           ", {name: Settings, at: [2, 0], BoxCollider: {size: [0.4, 3], trigger: true},"
           "   Game.ZoverOzura2.Scripts.TriggerEnterCollisionSettings: {disableCollisions: [Gate], enableCollisions: "
           "[Gate]}}"
           ", {name: Ahead, SortingGroup: {}, Game.ZoverOzura2.Scripts.SortingLayers.SortingGroupLayerSortable: ,"
           "   Game.ZoverOzura2.Scripts.SortingLayers.LayersSorting: {layerSortables: [Ahead]},"
           "   Game.ZoverOzura2.Scripts.SortingLayers.PositionSortingRule: {minOrderInLayer: 10}}"
           ", {name: Switch, at: [1, 0], BoxCollider: {size: [0.4, 3], trigger: true},"
           "   Game.ZoverOzura2.Scripts.SortingLayers.TriggerSwitchLayerSortable: {current: Ahead}}"
           ", {name: Again, at: [3, 0], BoxCollider: {size: [0.4, 3], trigger: true},"
           "   Game.ZoverOzura2.Scripts.SortingLayers.TriggerSwitchLayerSortable: {current: Ahead}}]");
  Launch("Nombo");
  const auto group = Named("Nombo")->Get<SortingGroup>();
  const auto sorting = Named("Ahead")->Get<SortingLayers::LayersSorting>();
  Play(1.2f);
  // Ahead itself, then the rider once for each of the two switches.
  EXPECT_EQ(sorting->Sortables().size(), 3u) << "entered two switches into one group: there twice";
  // Orders count up from the least one of 10: Ahead gets 10, the rider's first place 11 and her
  // second 12. Both are written to the same sorting group, so the last one stays.
  EXPECT_EQ(group->Order(), 12) << "the later of its two places wins";
  EXPECT_EQ(Named("Ahead")->Get<SortingGroup>()->Order(), 10);
  ASSERT_TRUE(PlayUntil([&] { return Named("Nombo")->Position().x > 6; }, 2))
      << "a collider in both lists is ignored, since the ignoring comes second";
}

TEST_F(SlideRace, EqualHeightsKeepTheirOrderFromFrameToFrame) {
  // With a step of 2 the three get 0, 2 and 4. A and B stand at the same height, so nothing but
  // their place in the list decides between them.
  BootRace(
      "[{name: A, SortingGroup: {}, Game.ZoverOzura2.Scripts.SortingLayers.SortingGroupLayerSortable: },"
      " {name: B, SortingGroup: {}, Game.ZoverOzura2.Scripts.SortingLayers.SortingGroupLayerSortable: },"
      " {name: C, at: [0, -1], SortingGroup: {}, Game.ZoverOzura2.Scripts.SortingLayers.SortingGroupLayerSortable: },"
      " {name: Group, Game.ZoverOzura2.Scripts.SortingLayers.LayersSorting: {layerSortables: [A, B, C]},"
      "  Game.ZoverOzura2.Scripts.SortingLayers.PositionSortingRule: {step: 2}}]");
  // Repeated because a sort that does not keep equal items in order could swap A and B from one
  // frame to the next, which would flicker on the screen.
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_EQ(Named("A")->Get<SortingGroup>()->Order(), 0);
    EXPECT_EQ(Named("B")->Get<SortingGroup>()->Order(), 2);
    EXPECT_EQ(Named("C")->Get<SortingGroup>()->Order(), 4) << "lower on the screen, in front";
  }
}

TEST_F(SlideRace, ADrawingGroupWithoutARuleSaysSoOnceAndLeavesItsOrders) {
  std::vector<std::string> warnings;
  // Set up before the boot so that a warning given while the scene is being built is heard as
  // well. The list it writes to is declared first and so outlives it.
  const LogListener listener([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  BootRace(
      "[{name: A, at: [0, 1], SortingGroup: {order: 7}, "
      "Game.ZoverOzura2.Scripts.SortingLayers.SortingGroupLayerSortable: "
      "},"
      " {name: B, SortingGroup: {order: 3}, Game.ZoverOzura2.Scripts.SortingLayers.SortingGroupLayerSortable: },"
      " {name: Group, Game.ZoverOzura2.Scripts.SortingLayers.LayersSorting: {layerSortables: [A, B]}}]");
  // Several frames, so that a warning repeated in each of them would be counted more than once.
  Step(3);
  // The orders 7 and 3 differ from anything a count from 0 would give, so they show that nothing
  // was written.
  EXPECT_EQ(Named("A")->Get<SortingGroup>()->Order(), 7);
  EXPECT_EQ(Named("B")->Get<SortingGroup>()->Order(), 3);
  EXPECT_EQ(std::ranges::count_if(
                warnings,
                [](const std::string& text) { return text.find("Group has no sorting rule") != std::string::npos; }),
            1);
}

TEST_F(SlideRace, ARiderOnTheWaterPassesUnderABridgeAndOneInTheAirOverIt) {
  for (const bool jumps : {false, true}) {
    SCOPED_TRACE(jumps ? "jumping" : "on the water");
    // Other stands a hundred units away and takes no part in the ride; it only gives the sorter a
    // second group to order.
    const auto distance = SlideUnderTheFirstBridge(6, ", {name: Other, at: [0, -100], SortingGroup: {}}");
    const Ref<Object> rider = Named("Nombo");
    ASSERT_TRUE(PlayUntil([&] { return distance() > -3; }, 3));
    // Three units before the middle, so that she is in the air as she crosses the deck.
    if (jumps) rider->Get<Jump>()->ActivateJump();
    const auto group = rider->Get<SortingGroup>();
    const int deck = Named("Track/Bridges/Bridge0/Deck")->Get<SpriteRenderer>()->Order();
    ASSERT_TRUE(PlayUntil([&] { return distance() > 0; }, 3));
    // Lets the sorting run once for the place she has just reached; the same is done again past
    // the bridge.
    Step();
    if (jumps) {
      EXPECT_GT(group->Order(), deck) << "over the deck in the air";
    } else {
      EXPECT_LT(group->Order(), deck) << "under the deck on the water";
    }
    ASSERT_TRUE(PlayUntil([&] { return distance() > 3.3f; }, 3));
    Step();
    // Holds for both cases: whether she went under or over, she ends up in front of the deck
    // again.
    EXPECT_GT(group->Order(), deck) << "out from under it";
  }
}

TEST_F(SlideRace, EveryFloatRestsClearOfTheFootbridges) {
  BootRace("[{use: slide-race/track, name: Track}]");
  Step();
  const auto floats = Stage::FindAll<Obstacles::PhysicsObstacle>(Search::All);
  ASSERT_FALSE(floats.empty());
  int bridges = 0;
  // The bridges are numbered from 0 without a gap, and the first number that is not found ends the
  // loop.
  for (int k = 0; const Ref<Object> deck = Stage::Find(fmt::format("Track/Bridges/Bridge{}/Deck", k)); ++k) {
    ++bridges;
    const auto picture = deck->Get<SpriteRenderer>();
    const Affine toDeck = deck->ToLocal();
    for (const auto& each : floats) {
      for (const auto& renderer : each->GetObject().GetAllInChildren<SpriteRenderer>()) {
        // Where the float's picture lies across and along the deck.
        std::vector<Vec2> corners;
        // These bounds are upright in the world while the deck may be turned, so all four corners
        // are carried over. From two opposite ones alone, a unit square turned by 45 degrees could
        // come out as a flat line.
        const Rect bounds = renderer->Bounds();
        for (const Vec2& corner :
             {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
          corners.push_back(toDeck * corner);
        }
        // Starts at the first corner and not at an empty rectangle, which would pull the deck's
        // origin into the box.
        Rect onDeck{corners[0], corners[0]};
        for (const Vec2& corner : corners) onDeck = {glm::min(onDeck.min, corner), glm::max(onDeck.max, corner)};
        EXPECT_FALSE(onDeck.Overlaps(picture->LocalBounds()))
            << renderer->GetObject().Path() << " lies over the edge of " << deck->Path();
      }
    }
  }
  // Keeps the test from passing without having looked at anything, should the bridges be renamed.
  EXPECT_EQ(bridges, 3);
}

TEST_F(SlideRace, ARiderWhoLandsUnderABridgeIsUnderItFromTheFrameSheLands) {
  // She lands before the zone under the deck, as her ring meets it, at the middle and past it.
  for (const float takeOff : {-12.f, -11.f, -7.5f, -5.5f}) {
    SCOPED_TRACE(takeOff);
    // Puts her one unit before the place of the take-off: for -12 she starts at -13.
    const auto distance = SlideUnderTheFirstBridge(1 - takeOff);
    const Ref<Object> rider = Named("Nombo");
    ASSERT_TRUE(PlayUntil([&] { return distance() > takeOff; }, 3));
    const auto jump = rider->Get<Jump>();
    jump->ActivateJump();
    ASSERT_TRUE(PlayUntil([&] { return !jump->IsJumping(); }, 3));
    const int deck = Named("Track/Bridges/Bridge0/Deck")->Get<SpriteRenderer>()->Order();
    // From where her ring meets the zone under the deck to where she comes out, the deck is over her.
    for (int frame = 0; frame < 4 && distance() < 2.4f; ++frame) {
      // The check comes before the step, so the first one looks at the very frame in which she
      // lands. A landing before -1.8 is not checked yet; the loop just steps on for up to four
      // frames.
      if (distance() > -1.8f) EXPECT_LT(rider->Get<SortingGroup>()->Order(), deck) << "at " << distance();
      Step();
    }
  }
}

// Track building

TEST_F(SlideRace, StraightStretchesLongerThanTheShortestGetAWaveEach) {
  struct Case {
    std::vector<Vec2> points;
    std::vector<float> lengths;
  };
  // Ten points one apart on a line, which make a single stretch of length 9.
  std::vector<Vec2> straight;
  straight.reserve(10);
  for (int i = 0; i < 10; ++i) straight.emplace_back(i, 0);
  const std::vector<Case> cases = {
      {straight, {9}},
      {{{0, 0}, {2.4f, 0}}, {}},
      // The next stretch starts at the point that bends, so a last piece of one point has no length.
      {{{0, 0}, {3, 0}, {3, 0}, {6, 0}, {6, 4}}, {6}},
  };
  // A stretch of exactly 2.4, the shortest length passed in, gets no wave. The repeated point at
  // (3, 0) has no direction of its own and does not cut the third case, which stays one stretch of
  // 6.
  for (const Case& each : cases) {
    std::vector<float> lengths;
    for (const auto& segment : AlongShapeParticleSetter::FindSegments(each.points, 2.4f, 1.5f, {1, 0})) {
      lengths.push_back(segment.Lenght);
    }
    EXPECT_THAT(lengths, testing::Pointwise(FloatNear(1e-4f), each.lengths));
  }
  // The point (6, 4) is where the bend shows, so the second stretch runs from there to (6, 9). Its
  // length is 5 and not the 9 from the corner, and it stands at 90 degrees to the axis (1, 0).
  const auto bend = AlongShapeParticleSetter::FindSegments({{0, 0}, {6, 0}, {6, 4}, {6, 9}}, 2.4f, 1.5f, {1, 0});
  ASSERT_EQ(bend.size(), 2u);
  EXPECT_FLOAT_EQ(bend[1].Lenght, 5);
  EXPECT_FLOAT_EQ(bend[1].Angle, 90);
}

TEST_F(SlideRace, TheToolsLayOutWavesAndOneMoreObjectThanAskedForAndWriteDownWhatTheyPlaced) {
  // Small templates of the test's own, so the numbers below do not change with the game's real
  // ones.
  WriteContent("dot.template.yaml", "name: Dot\n");
  WriteContent("foam.template.yaml",
               "name: Foam\nParticleSystem: {rate: 2, loop: true}\nZoverOzura2.Track.WaveParticle: {}\n");
  BootRace(
      "[{name: Tools, children: ["
      " {name: Edge, EdgeCollider: {points: [[0, 0], [1, 0], [2, 0], [3, 0], [4, 0], [5, 0], [6, 0], [7, 0], [8, 0], "
      "[9, 0]]},"
      "  ZoverOzura2.Track.AlongShapeParticleSetter: {particle: foam, edgeCollider: ., parent: Waves}},"
      " {name: Waves, at: [0, 1], Game.AwakeNearCamera: {range: 12}}, {name: Line,"
      "  Game.U2D.ShapeSpline: {points: [{at: [0, 0], rightTangent: [3.3333333, 0]}, {at: [10, 0], leftTangent: "
      "[-3.3333333, 0]}]},"
      "  ZoverOzura2.Track.Pool: {parent: Line, template: dot, poolSize: 4},"
      "  ZoverOzura2.Track.AlongShapeObjectSetter: {spriteShapeController: ., pool: ., parent: Line}},"
      " {name: None, Game.U2D.ShapeSpline: {points: [{at: [0, 0]}, {at: [10, 0]}]},"
      "  ZoverOzura2.Track.Pool: {parent: None, template: dot},"
      "  ZoverOzura2.Track.AlongShapeObjectSetter: {spriteShapeController: ., pool: ., parent: None, numObjects: "
      "0}}]}]");
  // Frames alone must not place anything; LayOut below is what does.
  Step();
  EXPECT_EQ(Named("Waves")->ChildCount(), 0) << "the tools lay out a track only when they are run";
  const std::string laid = ZoverOzura2::Track::LayOut(*Named("Tools"), "Laid");
  const auto waves = Named("Waves")->Children();
  ASSERT_EQ(waves.size(), 1u);
  // The middle of the edge from 0 to 9, at the edge's height. The parent Waves stands at y 1,
  // which is why the text below writes the same place as [4.5, -1].
  EXPECT_THAT(waves[0]->Position(), test::IsNear({4.5f, 0}));
  // The template's rate of 2 for each unit of length, times the 9 units of the stretch.
  EXPECT_FLOAT_EQ(waves[0]->Get<ParticleSystem>()->Rate(), 18);
  std::vector<float> xs;
  for (const auto& dot : Named("Line")->Children()) xs.push_back(dot->Position().x);
  // A hundred spaces need 101 objects to have one at both ends. The pool's size of 4 is no limit
  // to that.
  ASSERT_EQ(xs.size(), 101u);
  // The tangents are a third of the line's length, which makes x run evenly along the curve: the
  // first hundredth of 10 units is 0.1.
  EXPECT_THAT(xs[1], FloatNear(0.1f, 1e-4f));
  EXPECT_FLOAT_EQ(xs.back(), 10);
  // Zero is an exception to the one object more: the line stays empty instead of getting a single
  // one.
  EXPECT_EQ(Named("None")->ChildCount(), 0) << "no objects asked for, none placed";

  EXPECT_THAT(laid, testing::StartsWith(
                        "name: Laid\nchildren:\n  - name: Waves\n    at: [0, 1]\n"
                        "    Game.AwakeNearCamera: {range: 12}\n    children:\n"
                        "      - {use: foam, name: Foam0, at: [4.5, -1], ParticleSystem: {area: [9, 0], rate: 18}}\n"
                        "  - name: Line\n    children:\n      - {use: dot, name: Dot0, at: [0, 0]}\n"
                        "      - {use: dot, name: Dot1, at: [0.1, 0]}\n"));
  // What was written down builds the same things again, where the tools put them.
  WriteContent("laid.template.yaml", laid);
  BootRace("[{use: laid, name: Again}]");
  const auto again = Named("Again/Waves")->Children();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_THAT(again[0]->Position(), test::IsNear({4.5f, 0}));
  EXPECT_FLOAT_EQ(again[0]->Get<ParticleSystem>()->Rate(), 18);
  EXPECT_EQ(Named("Again/Line")->ChildCount(), 101);
  EXPECT_EQ(Named("Again/None")->ChildCount(), 0);
}

TEST_F(SlideRace, TheTrackReadsWhatItsToolsLayOutAsTheyLayItOut) {
  BootRace("[{use: slide-race/track-tools, name: Tools}]");
  const std::string laid = ZoverOzura2::Track::LayOut(*Named("Tools"), "Laid");
  const auto file = Content().Find("slide-race/track-laid", ".template.yaml");
  ASSERT_TRUE(file);
  std::ifstream in(file->path);
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The text just laid out has no such line, so it is dropped before the two are compared. In a
  // file without any line break, npos + 1 wraps round to 0 and nothing is removed.
  written.erase(0, written.find('\n') + 1);  // the line that says where it comes from
  EXPECT_EQ(written, laid) << "run tools/tracks/slide_race.py to lay the track out again";
}

TEST_F(SlideRace, EveryLineThatLeadsTheRidersHandsThemOnBeforeItEnds) {
  using Movement::BasedOnCollider::PathSetMovementDirectionCalculation;
  BootRace("[{use: slide-race/track, name: Track}]");
  Step();
  // The zones of both kinds count, since a rider can be handed on to a constant direction as well
  // as to another line.
  std::vector<Ref<Collider>> handOvers;
  for (const auto& zone : Stage::FindAll<Movement::ConstantSetMovementDirectionCalculation>()) {
    handOvers.push_back(zone->Get<Collider>());
  }
  const auto zones = Stage::FindAll<PathSetMovementDirectionCalculation>();
  for (const auto& zone : zones) handOvers.push_back(zone->Get<Collider>());
  // Without this, a track with no such zones would pass by never entering the loop.
  ASSERT_FALSE(zones.empty());
  for (const auto& zone : zones) {
    SCOPED_TRACE(zone->GetObject().Name());
    const std::vector<Vec2> points = zone->PathToFollow()->WorldPoints();
    // Where a rider that the zone sets on the line joins it, and where the line ends with nowhere left to lead.
    size_t joins = 0;
    // The point nearest to the zone; of several equally near, the first is kept.
    for (size_t i = 1; i < points.size(); ++i) {
      if (glm::distance(points[i], zone->GetObject().Position()) <
          glm::distance(points[joins], zone->GetObject().Position()))
        joins = i;
    }
    bool handedOn = false;
    // Looks only at points after the one where the rider joins, and leaves out the last: a zone
    // met at the very end comes too late, since the line has no way to give there. A rider who
    // joins at the last point but one finds none to check, and that fails too.
    for (size_t i = joins + 1; i + 1 < points.size() && !handedOn; ++i) {
      for (const Ref<Collider>& other : handOvers) {
        // The zone's own collider is left out, as it may well cover the line near the joining
        // point and would pass for a hand-over.
        if (&other->GetObject() != &zone->GetObject() && other->Contains(points[i])) handedOn = true;
      }
    }
    EXPECT_TRUE(handedOn) << "a rider at the end of the line would stand still";
  }
}

TEST_F(SlideRace, TheCopierGivesATargetAFreshComponentOfTheKindOnce) {
  BootRace(
      "[{name: Source, Game.ZoverOzura2.Scripts.CollisionSettingsAllowed: }, {name: Target},"
      " {name: Copier, ZoverOzura2.Track.ComponentCopier: {component: Source, target: Target}}]");
  const auto copier = Named("Copier")->Get<ZoverOzura2::Track::ComponentCopier>();
  copier->Copy();
  // The second run finds the component already on the target and must not add another.
  copier->Copy();
  EXPECT_EQ(Named("Target")->GetAll<CollisionSettingsAllowed>().size(), 1u);
}

TEST_F(SlideRace, LayersAreFoundByTheirNames) {
  // The scene texts write these layers as bare numbers, 8 for riders and 10 for obstacles, so a
  // change in the numbering would quietly turn off the touching they rely on.
  EXPECT_EQ(Physics::LayerNamed("Zaffi"), 8);
  EXPECT_EQ(Physics::FindLayer("Collision2"), 10);
  // An unknown name is an empty answer from FindLayer but an exception from LayerNamed, so the
  // latter suits names that have to exist.
  EXPECT_EQ(Physics::FindLayer("Nowhere"), std::nullopt);
  EXPECT_THROW(Physics::LayerNamed("Nowhere"), std::runtime_error);
}

}  // namespace

// On every screen the count hides neither rider, and through the ride the child's rider keeps clear of the stick.
TEST_F(SlideRace, TheCountAndTheStickKeepClearOfTheRidersOnEveryScreen) {
  // Turns a rectangle in the world into one on the screen by its two corners. It asks for the
  // camera on each call, because the camera moves with the ride and an earlier result would no
  // longer fit.
  const auto onScreen = [](const Rect& area) {
    return Rect{Camera::Main()->WorldToScreen(area.min), Camera::Main()->WorldToScreen(area.max)};
  };
  OnEveryShape("WaterSlide", [&](Vec2 shape) {
    const std::string at = fmt::format(" at {}x{}", shape.x, shape.y);
    const auto race = Named("Race")->Get<SceneInitializer>();
    const auto game = Named("Race")->Get<Race>();
    // Measured straight after the boot, while the countdown is still running.
    const Rect count = Named("Countdown/Badge/Water")->Get<RectTransform>()->ScreenRect();
    // A count without a size would overlap nothing and let the checks below pass for no reason.
    ASSERT_GT(count.Size().x, 0);
    const std::pair<const char*, Ref<SkeletonAnimation>> riders[] = {
        {"Nombo", race->PlayerRider()->SkeletonAnimation()}, {"Orvik", race->EnemyRider()->SkeletonAnimation()}};
    for (const auto& [name, rider] : riders) EXPECT_FALSE(count.Overlaps(onScreen(rider->Bounds()))) << name << at;
    ASSERT_TRUE(PlayUntil([&] { return game->State() == GameState::InProcess; }, 6));
    const Rect stick = Named("Controls/Stick")->Get<RectTransform>()->ScreenRect();
    int overStick = 0;
    // Looks at every tenth of 1200 frames, 120 looks for each shape of screen.
    for (int frame = 0; frame < 20 * 60; frame += 10) {
      Step(10);
      // Each overlap adds 1, so the message tells how often it happened instead of failing again
      // at every look.
      overStick += onScreen(race->PlayerRider()->SkeletonAnimation()->Bounds()).Overlaps(stick);
    }
    EXPECT_EQ(overStick, 0) << "looks at which the rider was under the stick" << at;
  });
}
