#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "engine/render/sorting.h"
#include "engine/scene/stage.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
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
using testing::ElementsAre;
using testing::FloatNear;
using ZoverOzura2::Track::AlongShapeParticleSetter;

/// A rider of the race's own kind, steered by the keyboard source beside it: `Rider("Nombo", "[0, 0]")`.
std::string Rider(std::string_view name, std::string_view at, std::string_view more = "") {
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
  Vec2 direction{0};
  Event<> onJump;
};

class SlideRace : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    DownhillAlongTheRiver::Register(registry);
    ::Game::ZoverOzura2::Scripts::Register(registry);
  }

  /// Boots into a scene without gravity, with these objects too.
  void BootRace(std::string_view objects) {
    BootWith(fmt::format("[{{PhysicsSettings: {{gravity: [0, 0]}}}}, {}]", objects.substr(1, objects.size() - 2)));
  }

  /// Sets the rider's steering source and its slide direction, and lets it go.
  static Ref<Rigidbody2DVelocityMovement> Launch(std::string_view rider, Vec2 direction = {1, 0}) {
    const Ref<Object> object = Named(rider);
    object->Get<InputController>()->Initialize(object->GetOrAdd<Stick>());
    object->Get<Movement::MovementDirectionSetter>()->SetMovementDirectionCalculation(
        std::make_shared<Movement::ConstantMovementDirectionCalculation>(direction));
    const auto movement = object->Get<Rigidbody2DVelocityMovement>();
    movement->IsMovementAllowed = true;
    return movement;
  }

  static bool LayersIgnored() {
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
  Play(1.5f);
  EXPECT_THAT(movement->Velocity(), test::IsNear({5, 0}, 1e-4f)) << "with the stick centred, along the slide at 5";

  struct Case {
    Vec2 input;
    Vec2 settled;
  };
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
  for (; velocity != Vec2(9, 0) && steps < 500; ++steps) {
    const Vec2 next = SmoothDamp(velocity, {9, 0}, rate, Time::kFixedStep, 10, Time::kFixedStep);
    ASSERT_LE(glm::length(next - velocity), 10 * Time::kFixedStep * 2.1f) << "step " << steps;
    velocity = next;
  }
  EXPECT_GT(steps, 5);
  EXPECT_EQ(velocity, Vec2(9, 0)) << "it lands on the target, and does not swing past it";
}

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
  Play(0.9f);
  EXPECT_EQ(modifier->TargetMultiplier(), 2.5f) << "the first zone's time, counted from the first, has passed";
  Play(0.2f);
  EXPECT_EQ(modifier->TargetMultiplier(), 5) << "back to the default a second after the second zone";
}

TEST_F(SlideRace, APathGivesEachOfItsPointsAtItsOwnShareAndLeadsOnwardsFromThem) {
  BootRace(
      "[{name: Line, EdgeCollider: {points: [[0, 0], [2, 0], [2, 2], [2, 2], [4, 2]], trigger: true},"
      "  Game.ZoverOzura2.Scripts.Movement.BasedOnCollider.Path: {edgeCollider: .}}]");
  const auto path = Named("Line")->Get<Movement::BasedOnCollider::Path>();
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
  Movement::BasedOnCollider::PathDirectionCalculation source(rider, path, 0.25f);
  struct Place {
    Vec2 at;
    Vec2 way;
    float progress;
  };
  for (const Place& each : {Place{{0, 0}, {1, 0}, 0}, Place{{1.5f, 0}, {0, 1}, 0.25f}, Place{{2, 1.5f}, {0, 0}, 0.5f},
                            Place{{2, 1.6f}, {1, 0}, 0.75f}, Place{{3.5f, 2}, {0, 0}, 1}, Place{{5, 2}, {0, 0}, 1}}) {
    rider->SetPosition(each.at);
    EXPECT_EQ(source.CalculateDirection(), each.way) << each.at.x << ", " << each.at.y;
    EXPECT_EQ(source.Progress(), each.progress) << each.at.x << ", " << each.at.y;
  }
}

// Jump

TEST_F(SlideRace, AJumpRisesAlongItsCurveAndLandsExactlyWhereItTookOff) {
  BootRace("[" + Rider("Nombo", "[0, 0]") + "]");
  const auto jump = Named("Nombo")->Get<Jump>();
  const Ref<Object> visual = Named("Nombo/Visual");
  visual->SetLocalPosition({0.1f, 0.2f});
  std::vector<float> heights;
  jump->NormalizedJumpProcess().OnChanged().Add({kForever, [&](float progress) {
                                                   if (std::abs(progress - 0.1f) < 0.005f ||
                                                       std::abs(progress - 0.4f) < 0.005f)
                                                     heights.push_back(visual->LocalPosition().y);
                                                 }});
  ASSERT_TRUE(JumpCondition::IsCanJump(*jump));
  jump->ActivateJump();
  EXPECT_FALSE(JumpCondition::IsCanJump(*jump)) << "no second jump in the air";
  EXPECT_TRUE(LayersIgnored());
  ASSERT_TRUE(PlayUntil([&] { return !jump->IsJumping(); }, 3));
  Step();
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_THAT(heights[0], FloatNear(0.2f - 0.33f, 0.01f));
  EXPECT_THAT(heights[1], FloatNear(0.2f + 3.3f, 0.05f));
  EXPECT_EQ(visual->LocalPosition(), Vec2(0.1f, 0.2f));
  EXPECT_FALSE(LayersIgnored()) << "touching starts again as it lands";
}

TEST_F(SlideRace, ARiderPressedAgainstTheOtherCannotJumpUntilTheyDriftApart) {
  BootRace("[" + Rider("Nombo", "[0, 0]") + ", " + Rider("Orvik", "[1.2, 0]") + "]");
  const auto jump = Named("Nombo")->Get<Jump>();
  Step(2);
  EXPECT_FALSE(JumpCondition::IsCanJump(*jump));
  Named("Orvik")->SetPosition({0, 3});
  Step(2);
  EXPECT_TRUE(JumpCondition::IsCanJump(*jump));
}

TEST_F(SlideRace, LeavingARiderInTheAirLetsEverythingTouchAgain) {
  for (const bool destroy : {false, true}) {
    BootRace("[" + Rider("Nombo", "[0, 0]") + "]");
    const auto jump = Named("Nombo")->Get<Jump>();
    jump->ActivateJump();
    Play(0.5f);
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
  GameState state = GameState::NotStarted;
};

constexpr char kSkeleton[] =
    "{name: Body, SkeletonAnimation: {rig: cast/walker, skin: Orvik, animation: float},"
    " Game.ZoverOzura2.Scripts.CharactersModule.SpineAnimationSelector: {sets: {Idle: [float], Jump: [float-cheer]}},"
    " Game.ZoverOzura2.Scripts.CharactersModule.SpineSkinSelector: {skins: [Orvik]},"
    " Game.ZoverOzura2.Scripts.CharactersModule.SkeletonAnimationInitializer: {skeletonAnimation: ., "
    "animationSelector: ., "
    "skins: .}}";

TEST_F(SlideRace, TheRivalJumpsAtOnceThenEveryFiveSecondsAndStopsActingAtTheEnd) {
  std::string rival = Rider("Orvik", "[0, 0]",
                            "Game.ZoverOzura2.Scripts.Enemy: {inputController: ., movementDirectionSetter: ., "
                            "movement: ., skeletonAnimation: Visual/Body, skeletonAnimationInitializer: Visual/Body},");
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
  const float start = Time::Now();
  Step();
  ASSERT_EQ(jumps.size(), 1u) << "the first jump comes on the first frame of the race";
  const Vec2 steering = enemy->Direction();
  EXPECT_EQ(std::abs(steering.x), 1);
  EXPECT_EQ(std::abs(steering.y), 1);
  Play(10.2f);
  ASSERT_EQ(jumps.size(), 3u);
  EXPECT_THAT(jumps[1] - start, FloatNear(5, 0.05f));

  race->state = GameState::Completed;
  Step();
  const Vec2 last = enemy->Direction();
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

TEST_F(SlideRace, DiamondsOneAfterAnotherGetOneCheerAndAllCount) {
  BootRace(kSlide);
  const auto player = Named("Nombo")->Get<Player>();
  player->Initialize(Named("Nombo")->Add<Stick>(),
                     std::make_shared<Movement::ConstantMovementDirectionCalculation>(Vec2(1, 0)));
  player->Begin();
  Play(1.6f);
  EXPECT_EQ(player->Collector()->TotalCount(), 5);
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
  const auto listener = Named("Wall")->Add<StateProvider>();
  player->ReactionOnCollision({listener, [&] { completed = true; }});
  Destroy(Named("Nombo"));
  Play(2);
  EXPECT_FALSE(completed) << "the rider was gone before its wince was over";
}

// The finish

TEST_F(SlideRace, TheChildWinsUnlessTheRivalIsHeldAndOnlyTheFirstCrossingCounts) {
  for (const bool rivalHeld : {false, true}) {
    BootInto("WaterSlide");
    const auto race = Named("Race")->Get<SceneInitializer>();
    const auto game = Named("Race")->Get<Race>();
    ASSERT_TRUE(PlayUntil([&] { return game->State() == GameState::InProcess; }, 6));
    if (rivalHeld) race->EnemyRider()->Movement()->IsMovementAllowed = false;
    const auto finish = race->RaceTrack()->FinishChecker();
    finish->OnFinished().Raise(Entity::Enemy);
    EXPECT_EQ(game->State(), GameState::InProcess) << "the rival's crossing decides nothing";
    sounds.clear();
    finish->OnFinished().Raise(Entity::Player);
    finish->OnFinished().Raise(Entity::Player);
    EXPECT_EQ(game->State(), GameState::Completed);
    EXPECT_EQ(std::ranges::count(sounds, "n-11"), 1);
    EXPECT_EQ(race->PlayerRider()->SkeletonAnimation()->AnimationName(1), rivalHeld ? "rider-sad" : "rider-cheer");
    ASSERT_TRUE(PlayUntil([] { return ::Game::FinishController::Instance()->IsFinishing(); }, 8))
        << "the three stars follow the line";
  }
}

TEST_F(SlideRace, AChildWhoNeverTouchesStillSlidesToTheStars) {
  BootInto("WaterSlide");
  const auto race = Named("Race")->Get<SceneInitializer>();
  EXPECT_TRUE(PlayUntil([] { return ::Game::FinishController::Instance()->IsFinishing(); }, 120));
  EXPECT_GT(race->PlayerRider()->GetObject().Position().x, race->RaceTrack()->EndXPosition());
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
  for (const Case& each : {Case{0, 0}, Case{10, 0}, Case{15, 0.5f}, Case{20, 1}, Case{40, 1}}) {
    rider->SetX(each.x);
    EXPECT_FLOAT_EQ(progress.CalculateProgress(), each.progress) << each.x;
  }
  EXPECT_EQ(ProgressCalculation(rider, 5, 5).CalculateProgress(), 0);
}

}  // namespace
