/*
 * Plays the surfing mini-game through its three scenes, the run, the break after a fall and the
 * finish, and checks what the objects on the stage report as time is moved on. The scenes hand
 * progress to each other through the data store: a test writes it before the run opens, a fall
 * writes it back, and the run after the break picks it up from there. Tests of the gauge, the
 * spawners, the background and the aspect zoom build small scenes from text instead, so that
 * positions and timings are known numbers. Most waits are simulated seconds, so a change to a
 * duration in the game moves the moments checked here.
 */
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "game/flow/data_script.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/surfing/break.h"
#include "games/slide-river/surfing/finish.h"
#include "games/slide-river/surfing/module.h"
#include "games/slide-river/surfing/run.h"
#include "games/slide-river/surfing/spawners.h"

namespace {

using namespace engine;
using namespace SurfingInPool;
using testing::Contains;

constexpr char kRun[] = "SurfingInPool";
constexpr char kBreak[] = "SurfingInPoolBreak";
constexpr char kFinish[] = "SurfingInPoolFinish";
constexpr Vec2 kWater{640, 500};

// The static helpers look their objects up on the stage at each call instead of keeping
// references, so they still find the right ones after a scene has been replaced.
class Surfing : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    // Without this the scene texts below could not name components such as
    // SurfingInPool.FreeParallax.
    SurfingInPool::Register(registry);
  }

  /// Opens the run as if a break had left it at that progress.
  void RunFrom(float progress) {
    // The run is started twice: the first boot brings up the data store that the next line writes
    // to, and the second start opens a run that reads the new progress. Setting the progress after
    // the last start would come too late for the bar.
    BootInto(kRun);
    Game::DataScript::Instance()->SetMinigame9Progress(progress);
    // The ASSERT macros return from the function they stand in, so this helper has to stay void.
    ASSERT_TRUE(GetApp().Start(kRun));
    ASSERT_TRUE(Arrives(kRun));
    Step();
  }

  static Ref<Scene16minigame9> Run() { return Stage::FindFirst<Scene16minigame9>(); }
  static Ref<Scene16Actor> Surfer() { return Named("Surfer")->Get<Scene16Actor>(); }
  static float Progress() { return Run()->Progress(); }
  // What the next scene will read, as opposed to Progress(), which asks the run that is now open.
  static float StoredProgress() { return Game::DataScript::Instance()->Minigame9Progress(); }

  /// A toy on the surfer's line, that far ahead of it.
  static Ref<Object> ToyAhead(float distance) {
    const Vec2 surfer = Surfer()->GetObject().Position();
    // The toy takes the surfer's own height, so it meets him unless he jumps. A distance of 0 puts
    // it right on him, which the tests use for a fall without a wait.
    return Instantiate(Resources::Load<Template>("surfing/toys/ball"), {.position = surfer + Vec2(distance, 0)});
  }
};

TEST_F(Surfing, AResumedRunFillsAtTheSamePaceFromWhereItStopped) {
  RunFrom(0.5f);
  EXPECT_NEAR(Progress(), 0.5f, 0.01f);
  // 4.5 s at 1/45 a second adds 0.1, which takes the bar from 0.5 to 0.6. A run that squeezed a
  // whole level time into the remaining half would rise by only 0.05 and fail.
  Play(4.5f);
  EXPECT_NEAR(Progress(), 0.6f, 0.01f) << "the bar rises by 1/45 a second from any start";
}

TEST_F(Surfing, AToyThatIsJumpedPassesUnderAndOneThatIsNotEndsTheRideAtTheProgressReached) {
  RunFrom(0.2f);
  Play(1);
  // Toys that the run has sent by now are cleared away, so that the ball placed next is the one
  // the jump is timed for.
  for (const auto& toy : Stage::FindAll<Obstacle>()) Destroy(toy->GetObject());
  ToyAhead(3);
  Tap(kWater);
  Play(3);
  EXPECT_FALSE(Surfer()->IsStopped()) << "the jump should lift the surfer over the ball";
  EXPECT_FALSE(Run()->HasEnded());

  // The same kind of toy again, this time without a tap, so that the difference in outcome comes
  // from the jump alone.
  ToyAhead(2);
  ASSERT_TRUE(PlayUntil([] { return Surfer()->IsStopped(); }, 3));
  const float reached = Progress();
  EXPECT_GT(reached, 0.2f);
  // A bar that went on would gain 0.3 / 45, about 0.007, in this time, far more than the float
  // comparison lets through.
  Play(0.3f);
  EXPECT_FLOAT_EQ(Progress(), reached) << "the bar stops at the fall";
  EXPECT_FLOAT_EQ(StoredProgress(), reached);
  EXPECT_EQ(Surfer()->Skeleton()->AnimationName(), "SurfingFall");
  ASSERT_TRUE(Arrives(kBreak));
  // Checked again after the scene change, since the break and the next run depend on the stored
  // value and not on the run that is gone.
  EXPECT_FLOAT_EQ(StoredProgress(), reached);
}

TEST_F(Surfing, TapsDuringAJumpOrAfterAFallStartNoOtherJump) {
  RunFrom(0);
  Play(0.5f);
  const Ref<ParticleSystem> spray = Named("Spray")->Get<ParticleSystem>();
  Tap(kWater);
  Play(0.3f);
  // Track time counts from the start of the jump animation. If the second tap started the
  // animation anew, the time 0.1 s later would be about 0.1, below the value of about 0.3 kept
  // here.
  const float jumpTime = Surfer()->Skeleton()->Current()->TrackTime();
  Tap(kWater);
  Play(0.1f);
  EXPECT_GT(Surfer()->Skeleton()->Current()->TrackTime(), jumpTime) << "a tap in the air starts the jump again";
  EXPECT_FALSE(spray->IsEmitting()) << "every tap stops the spray";
  ASSERT_TRUE(PlayUntil([] { return !Surfer()->IsJumping(); }, 3));
  EXPECT_TRUE(spray->IsEmitting()) << "the landing starts it again";
  EXPECT_THAT(sounds, Contains("water_landing"));

  // The second half of the rule: once he has fallen, a tap must not lift him either.
  ToyAhead(0);
  ASSERT_TRUE(PlayUntil([] { return Surfer()->IsStopped(); }, 1));
  Tap(kWater);
  Play(0.1f);
  EXPECT_FALSE(Surfer()->IsJumping());
}

TEST_F(Surfing, AFullBarEndsTheRunAndTheFallSlowDownEndsWithTheRun) {
  // 0.03 of the bar is left, which takes 0.03 * 45 = 1.35 s, so the run reaches its end without a
  // tap.
  RunFrom(0.97f);
  ASSERT_TRUE(Arrives(kFinish));
  EXPECT_EQ(Tweens::WithId(Scene16minigame9::kSlowDownTween).Count(), 0);

  RunFrom(0.3f);
  ToyAhead(0);
  ASSERT_TRUE(PlayUntil([] { return Surfer()->IsStopped(); }, 1));
  // First shown to be there, so that the count of 0 after the scene change means that it ended and
  // not that it never began.
  EXPECT_EQ(Tweens::WithId(Scene16minigame9::kSlowDownTween).Count(), 1);
  ASSERT_TRUE(Arrives(kBreak));
  EXPECT_EQ(Tweens::WithId(Scene16minigame9::kSlowDownTween).Count(), 0) << "it should end with the run's scene";
}

TEST_F(Surfing, ARunResumedJustShortOfTheEndFadesInWholeAndSendsNoToyItCouldNotShow) {
  struct Case {
    float from;
    const char* why;
  };
  // From 0.975 the finish comes during the fade-in; from 0.9 the first toy is due with a tenth of a second to go.
  for (const Case& each : {Case{0.975f, "the fade-in"}, Case{0.9f, "a late toy"}}) {
    SCOPED_TRACE(each.why);
    // RunFrom is not used here because it returns only after the arrival, when the fade-in that
    // this test watches would be over. The steps are the same up to the start.
    BootInto(kRun);
    Game::DataScript::Instance()->SetMinigame9Progress(each.from);
    ASSERT_TRUE(GetApp().Start(kRun));
    // Waits for the scene to be active and its run to exist, and no longer, so the watching begins
    // while the fade may still cover the screen.
    ASSERT_TRUE(PlayUntil([] { return Stage::ActiveScene() == kRun && Run(); }, 10));
    // Toys already on the stage at this point don't count as new; the loop below looks for others.
    std::vector<Ref<Obstacle>> seen = Stage::FindAll<Obstacle>();
    bool newToy = false;
    // The condition is evaluated as time goes on and does the watching as well: newToy stays true
    // once set, so a toy that came and went before the end is still noticed. Run() is tested
    // before HasEnded() because the run may not be there during a scene change.
    ASSERT_TRUE(PlayUntil(
        [&] {
          for (const Ref<Obstacle>& toy : Stage::FindAll<Obstacle>())
            newToy |= std::ranges::find(seen, toy) == seen.end();
          return QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel() && Run() && Run()->HasEnded();
        },
        10));
    EXPECT_LT(QEL::ServiceFade::Alpha(), 0.1f) << "the finish begins only once the run is in full view";
    EXPECT_FALSE(newToy);
    EXPECT_FALSE(Surfer()->IsStopped());
    ASSERT_TRUE(Arrives(kFinish));
  }
}

// The pieces are bare objects with nothing but a position, 20 apart, so that distance is what the
// background has to work with.
TEST_F(Surfing, TheBackgroundMeasuresItsPiecesOnceAndKeepsThemTouchingAfterWraps) {
  BootWith(R"([
    {name: Cam, Camera: {size: 5}},
    {name: Backdrop, SurfingInPool.FreeParallax: {speed: -40, layers: [{pieces: [A, B, C]}]}},
    {name: A, at: [0, 0]}, {name: B, at: [20, 0]}, {name: C, at: [40, 0]}
  ])");
  for (int second = 0; second < 6; ++second) {
    Play(1);
    std::vector<float> places;
    for (const char* piece : {"A", "B", "C"}) places.push_back(Named(piece)->Position().x);
    // A wrapped piece changes its place in the row, so the names no longer tell who is next to
    // whom. If A went from 0 to 60, the sorted places 20, 40, 60 would still give two gaps of 20.
    std::ranges::sort(places);
    EXPECT_NEAR(places[1] - places[0], 20, 0.01f) << "after " << second + 1 << " s";
    EXPECT_NEAR(places[2] - places[1], 20, 0.01f) << "after " << second + 1 << " s";
  }
}

TEST_F(Surfing, AJumpWithNothingPlayingStartsOne) {
  RunFrom(0);
  // With the tracks cleared there is no current animation, so Jump() can't rely on one to take
  // over from. The call is made directly, without a tap, to test just that.
  Surfer()->Skeleton()->ClearTracks();
  ASSERT_EQ(Surfer()->Skeleton()->AnimationName(), "");
  Surfer()->Jump();
  EXPECT_TRUE(Surfer()->IsJumping());
}

TEST_F(Surfing, TheRunStartsAtNothingWithoutADataStoreAndSkipsAMissingBackground) {
  BootWith("[]");
  // The store is removed before the scene opens, so the run finds no saved progress and has to
  // begin at 0.
  Destroy(Game::DataScript::Instance()->GetObject());
  Step();
  // The backdrop has no tag here, unlike the one in the scene about wrong data below, which
  // carries the tag parallax.
  OpenScene(R"(
    - use: kit/mini-game-shell
    - {name: Backdrop, SurfingInPool.FreeParallax: {layers: []}}
    - {use: surfing/surfer, name: Surfer}
    - {name: Hud, Canvas: , children: [{use: surfing/progress, name: Progress}]}
    - SurfingInPool.Scene16minigame9: {actor: Surfer, parallax: Backdrop, slider: Progress, levelDuration: 10,
                                       obstacleSpawnPoint: ., obstacleTemplates: [surfing/toys/duck]}
  )");
  EXPECT_NEAR(Progress(), 0, 0.01f);
  Play(4);
  // 4 s of a 10 s level fill about 0.4; the bound of 0.3 leaves a second of slack.
  EXPECT_GT(Progress(), 0.3f);
  EXPECT_EQ(Stage::FindAll<Obstacle>().size(), 1u) << "a toy without a tagged background stays, and says so";
}

TEST_F(Surfing, WhatAScenePutsWrongIsSaidAndSkipped) {
  std::vector<std::string> warnings;
  // Gathers warnings from both scenes of this test, so it has to be in place before the first of
  // them boots and stay until the last check.
  const LogListener listener([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  // The picker is asked for 2 kinds but has 1. The seat has a chance of 0 for a good animal and
  // its one animal is of the good kind, which leaves it nothing else to seat.
  BootWith(R"([
    {name: Picker, SurfingInPool.GoodAnimalsGenerator: {animalsList: [surfing/toys/duck], animalsCount: 2}},
    {name: Seat, SurfingInPool.ObjectChekerBehaviour: {goodAnimalExemple: Picker, goodSpawnChance: 0,
                                                        animalsForSpawn: [Duck]},
     BoxCollider: {size: 1, trigger: true}},
    {name: Duck, at: [0, 30], tag: Obstacle},
    {name: Point, at: [5, 0], tag: spawnPoint, CircleCollider: {radius: 0.2, trigger: true}}
  ])");
  EXPECT_EQ(Named("Picker")->ChildCount(), 1) << "it picks each kind that it has, once";
  // Moves the point's circle into the seat's box around the origin, which is what makes the seat
  // act. At x 5 the two don't touch.
  Named("Point")->SetX(0);
  Play(0.1f);
  EXPECT_EQ(Named("Point")->ChildCount(), 0) << "with no other animals, none is seated";

  OpenScene(R"(
    - use: kit/mini-game-shell
    - {name: Backdrop, tag: parallax, SurfingInPool.FreeParallax: {layers: []}}
    - {use: surfing/surfer, name: Surfer}
    - {name: Hud, Canvas: , children: [{use: surfing/progress, name: Progress}]}
    - SurfingInPool.Scene16minigame9: {actor: Surfer, parallax: Backdrop, slider: Progress, levelDuration: 30,
                                       obstacleSpawnPoint: ., obstacleTemplates: []}
  )");
  Play(4);
  // Called by hand, so the warning about the coin doesn't depend on when the run would send one.
  Run()->SpawnCoin();
  EXPECT_TRUE(Stage::FindAll<Obstacle>().empty());
  EXPECT_FALSE(Run()->HasEnded()) << "the ride goes on without toys";
  for (const char* said :
       {"only 1 kinds of animal to pick 2", "no other animals to seat", "no obstacle templates", "no coin to place"}) {
    EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& text) {
      return text.find(said) != std::string::npos;
    })) << said;
  }
}

// The gauge

TEST_F(Surfing, EveryStepOfTheGaugeCanFillIt) {
  // The number of taps is 100 divided by the step, rounded up. A step of 30 goes 30, 60, 90 and
  // then 100, so it takes 4 taps and the last one has to stop at the top instead of reaching 120.
  struct Case {
    float step;
    int taps;
  };
  for (const Case& each : {Case{10, 10}, Case{30, 4}, Case{100, 1}}) {
    SCOPED_TRACE(each.step);
    BootWith("[]");
    OpenScene(fmt::format(R"(
      - name: Hud
        Canvas:
        children: [{{use: surfing/gauge, name: Gauge, with: {{step: {}}}}}]
    )",
                          each.step));
    const Ref<SpeedometerMinigame10> gauge = Named("Hud/Gauge")->Get<SpeedometerMinigame10>();
    // All taps but the last, each with time for the fill to catch up, so a gauge that is not full
    // here is really short of the top.
    for (int tap = 1; tap < each.taps; ++tap) {
      gauge->SpeedUp();
      gauge->SetFillAmount();
      Play(0.3f);
      EXPECT_FALSE(gauge->IsFull());
    }
    gauge->SpeedUp();
    gauge->SetFillAmount();
    EXPECT_EQ(gauge->SpinSpeed(), 100);
    EXPECT_FALSE(gauge->IsFull()) << "only the tweened fill counts";
    Play(0.3f);
    EXPECT_TRUE(gauge->IsFull());
  }
}

TEST_F(Surfing, ATapInTheMiddleOfTheFallOffStillReachesTheTop) {
  BootWith("[]");
  OpenScene("[{name: Hud, Canvas: , children: [{use: surfing/gauge, name: Gauge, with: {step: 10}}]}]");
  const Ref<SpeedometerMinigame10> gauge = Named("Hud/Gauge")->Get<SpeedometerMinigame10>();
  // Shared by the taps: each one stops the fall-off that the tap before it started and begins a
  // new one, so a second has to pass without a tap before the speed drops.
  RoutineHandle fallOff;
  const auto tap = [&] {
    gauge->SpeedUp();
    gauge->SetFillAmount();
    fallOff.Stop();
    fallOff = gauge->StartRoutine(gauge->SpeedDown(1));
  };
  for (int count = 0; count < 5; ++count) tap();
  Play(1.05f);  // the fall-off has begun, and leaves the speed between the steps
  // Starts from a speed somewhat under 50 instead of a multiple of 10. If the gauge looked for
  // exact steps it would miss 100 from here on.
  tap();
  for (int count = 0; count < 10 && !gauge->IsFull(); ++count) {
    tap();
    // 0.25 s is shorter than the one second before the fall-off, so the speed never drops between
    // these taps. The limit of 10 taps keeps the loop from running on if the gauge does not fill.
    Play(0.25f);
  }
  EXPECT_TRUE(gauge->IsFull());
  EXPECT_EQ(gauge->SpinSpeed(), 100);
  // One second passes before the fall-off begins, which leaves two for the speed to go from 100 to
  // 0.
  Play(3);
  EXPECT_EQ(gauge->SpinSpeed(), 0) << "a pause empties it";
}

TEST_F(Surfing, TheBreakCountsTapsOnlyAfterItsLineAndReturnsToTheRunOnceFull) {
  RunFrom(0.4f);
  ASSERT_TRUE(GetApp().Start(kBreak));
  ASSERT_TRUE(Arrives(kBreak));
  const auto pause = Stage::FindFirst<Scene16minigame10>();
  // Made before TakesTaps() turns true, so it must leave the count at 0.
  Tap(kWater);
  Play(0.2f);
  EXPECT_EQ(pause->Taps(), 0);
  EXPECT_NEAR(Named("Hud/Progress")->Get<Slider>()->Value(), 0.4f, 0.001f);
  ASSERT_TRUE(PlayUntil([&] { return pause->TakesTaps(); }, 10));
  // The sound belongs to the end of the break, where it is heard exactly once; that it is absent
  // here gives the later count its meaning.
  EXPECT_THAT(sounds, testing::Not(Contains("mn_vk-83")));

  while (!pause->HasEnded()) {
    Tap(kWater);
    Play(0.2f);
  }
  EXPECT_EQ(pause->Taps(), 5);
  EXPECT_THAT(sounds, Contains("mn_vk-83").Times(1));
  EXPECT_EQ(Surfer()->Skeleton()->AnimationName(), "SurfingFallUp");
  EXPECT_TRUE(Named("Mist")->Get<ParticleSystem>()->IsEmitting()) << "one spray goes on after the end";
  EXPECT_FALSE(Named("Spray")->Get<ParticleSystem>()->IsEmitting());
  ASSERT_TRUE(Arrives(kRun));
  // The tolerance of 0.02 allows for 0.9 s of riding, since the bar is already rising again while
  // the test waits for the arrival.
  EXPECT_NEAR(Progress(), 0.4f, 0.02f);
}

// The finish

TEST_F(Surfing, TheFinishPansToTheFamilyShowsTheStarsAndSendsTheScooterOff) {
  BootInto(kFinish);
  const Ref<Object> camera = Camera::Main()->GetObject();
  const float scooterStart = Named("Scooter")->Position().x;
  // Long enough for the pan to be over, so the camera is compared with its resting place.
  Play(3.6f);
  EXPECT_NEAR(camera->Position().x, 17, 0.01f);
  EXPECT_TRUE(Game::FinishController::Instance()->IsFinishing());
  Play(4);
  EXPECT_NEAR(Named("Promenade/Dog")->LocalPosition().x, 13, 0.01f);
  EXPECT_GT(Named("Scooter")->Position().x, scooterStart + 40) << "the scooter gains on the dog every step";
}

TEST_F(Surfing, DadAndHisScooterAreWholeOnEveryScreenAsThePanComesToRest) {
  OnEveryShape(kFinish, [this](Vec2 shape) {
    // A second in, and then for the last half second of the pan, before the stars come over all.
    for (const float more : {1.9f, 0.5f}) {
      Play(more);
      const Rect view = Camera::Main()->View();
      for (const auto* thing : {"Scooter/Hull", "Scooter/Father"}) {
        const Rect seen = Named(thing)->Get<Renderer>()->Bounds();
        // Both corners lying in the view means that the whole rectangle does, since the view is a
        // rectangle too.
        EXPECT_TRUE(view.Contains(seen.min) && view.Contains(seen.max))
            << thing << " is cut at " << shape.x << "x" << shape.y;
      }
    }
  });
}

TEST_F(Surfing, TheAspectZoomActsOnlyOnItsTwoShapes) {
  BootWith(R"([
    {name: Boat, at: [1, 1], scale: [2, 3], SurfingInPool.Resize: {xOffset: 0.5, yOffset: -1, scaleY: 4}},
    {name: Cam, Camera: {size: 5}, SurfingInPool.CameraAspectBehaviour: {toResize: [Boat], cameraZoom16_9: 6, cameraZoom4_3: 7}}
  ])");
  const Ref<Object> boat = Named("Boat");
  const auto zoom = Named("Cam")->Get<CameraAspectBehaviour>();
  const auto camera = Named("Cam")->Get<Camera>();
  // Sets the size that the unchanged cases are compared with, whatever fitting took place at the
  // boot.
  camera->SetSize(5);
  // None of these is 16:9, about 1.78, or 4:3, about 1.33. With 1.6 the test also guards against
  // matching to the nearest shape.
  for (const float aspect : {1.6f, 1.5f, 2.2f}) {
    zoom->Fit(aspect);
    EXPECT_THAT(boat->LocalPosition(), test::IsNear({1, 1}));
    EXPECT_EQ(camera->Size(), 5);
  }
  zoom->Fit(16.f / 9);
  EXPECT_EQ(camera->Size(), 6);
  EXPECT_THAT(boat->LocalPosition(), test::IsNear({1, 1}));
  // The offsets are added to the boat's place: (1 + 0.5, 1 - 1) = (1.5, 0). The scale in y becomes
  // 4, while x stays at 2 because the scene gives no value for it.
  zoom->Fit(4.f / 3);
  EXPECT_EQ(camera->Size(), 7);
  EXPECT_THAT(boat->LocalPosition(), test::IsNear({1.5f, 0}));
  EXPECT_THAT(boat->LocalScale(), test::IsNear({2, 4})) << "a scale of 0 keeps the object's own";
}

// The spawners

TEST_F(Surfing, TheCheckerSortsTheAnimalsAfterTheGeneratorHasPicked) {
  // The checker stands before the picker in the scene on purpose: the sorting has to wait for the
  // pick, whatever the order of the objects.
  BootWith(R"([
    {name: Checker, SurfingInPool.ObjectChekerBehaviour: {goodAnimalExemple: Picker, animalsForSpawn: [Duck, Ball]}},
    {name: Picker, SurfingInPool.GoodAnimalsGenerator: {animalsList: [surfing/toys/duck], animalsCount: 1}},
    {name: Duck, tag: Obstacle},
    {name: Ball, tag: Toy}
  ])");
  const auto checker = Named("Checker")->Get<ObjectChekerBehaviour>();
  ASSERT_EQ(checker->GoodAnimals().size(), 1u);
  EXPECT_EQ(checker->GoodAnimals()[0]->Name(), "Duck");
  ASSERT_EQ(checker->BadAnimals().size(), 1u);
  EXPECT_EQ(Named("Picker")->ChildCount(), 1);
}

TEST_F(Surfing, ASpawnPointGetsOneAnimalAndTheDestroyerFreesIt) {
  // The duck serves as a pattern and is parked at y 30, out of reach of both boxes. The point
  // starts at x -5, outside the seat, and is moved between the two by the test.
  BootWith(R"([
    {name: Picker, SurfingInPool.GoodAnimalsGenerator: {animalsList: [surfing/toys/duck], animalsCount: 1}},
    {name: Seat, at: [0, 0], SurfingInPool.ObjectChekerBehaviour: {goodAnimalExemple: Picker, goodSpawnChance: 1,
                                                                    animalsForSpawn: [Duck]},
     BoxCollider: {size: 1, trigger: true}},
    {name: Free, at: [10, 0], SurfingInPool.ObjectChekerBehaviour: {CheckerState: destroyer}, BoxCollider: {size: 1, trigger: true}},
    {name: Duck, at: [0, 30], tag: Obstacle, SurfingInPool.AnimalScript: {enabled: false}},
    {name: Point, at: [-5, 0], tag: spawnPoint, CircleCollider: {radius: 0.2, trigger: true}}
  ])");
  const Ref<Object> point = Named("Point");
  // Into the seat, out and in again. The second entry would add a second animal if the seat did
  // not look for one already there.
  for (const float x : {0.f, -5.f, 0.f}) {
    point->SetX(x);
    Play(0.1f);
  }
  EXPECT_EQ(point->ChildCount(), 1) << "a seat that is taken gets no second animal";
  // The duck in the scene has its script switched off, so the seating must have switched it on.
  EXPECT_TRUE(point->Child(0)->Get<SurfingInPool::AnimalScript>()->IsEnabled());
  point->SetX(10);
  Play(0.1f);
  EXPECT_EQ(point->ChildCount(), 0);
}

TEST_F(Surfing, AnExhaustedPoolSendsNothingUntilOneComesBack) {
  // Equal shortest and longest times make the random interval a fixed 0.5 s, and a pool of one is
  // empty as soon as its obstacle is sent.
  BootWith(R"([
    {name: Start, at: [5, 1]},
    {name: Sender, SurfingInPool.ObstacleController: {m_ObstacleStartPosition: Start, m_MinSpawnTime: 0.5, m_MaxSpawnTime: 0.5,
                                                     m_PoolObstacles: [Only]},
     children: [{name: Only, SurfingInPool.ObstacleScript: {}}]}
  ])");
  const Ref<Object> only = Named("Sender/Only");
  EXPECT_FALSE(only->IsActiveSelf());
  Play(0.55f);
  ASSERT_TRUE(only->IsActiveSelf());
  EXPECT_NEAR(only->Position().x, 5, 0.5f);
  // At least two turns fall due in this time, and they must neither fail nor send the obstacle
  // again while it is on its way.
  Play(1.2f);  // every obstacle is out: the sender skips its turns
  EXPECT_TRUE(only->IsActiveSelf());
  ASSERT_TRUE(PlayUntil([&] { return !only->IsActiveSelf(); }, 3)) << "it hides once past";
  // One interval of 0.5 s fits well into this second, so the obstacle goes out again soon after it
  // has come back.
  ASSERT_TRUE(PlayUntil([&] { return only->IsActiveSelf(); }, 1));
}

}  // namespace
