/*
 * Checks small helpers for drawing order, shadows, throws, clips, random draws and shared
 * instances, mostly one scene for each test. A scene is opened, a frame or more runs so that the
 * components do their work, and positions, scales or orders are compared with values worked out by
 * hand. Several tests also feed in empty lists, missing names or impossible angles, and expect a
 * harmless result, with an error reported for the missing names.
 */
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_test.h"
#include "game/kit/characters/characters_data.h"
#include "game/kit/helpers/enumerable_extensions.h"
#include "game/kit/helpers/maybe.h"
#include "game/kit/helpers/published.h"
#include "game/kit/helpers/random_numbers.h"
#include "game/kit/helpers/skeleton_utils.h"
#include "game/kit/looks/alfa.h"
#include "game/kit/placing/position_calculation.h"
#include "game/kit/placing/sorting_order_setter.h"
#include "game/kit/throwing/rigidbody_extensions.h"
#include "game/kit/throwing/trajectory.h"

namespace {

using namespace engine;
using namespace Game;
using test::IsNear;
using testing::ElementsAre;

using KitHelpers = test::GameTest;

TEST_F(KitHelpers, WhatStandsLowerIsDrawnInFrontAndWhatWasHiddenIsForgotten) {
  OpenScene(R"(
  - {name: Sorter, Game.Scripts.SortingOrderSetter: {startSortingOrder: 10, sortingLayerName: Game, groups: [A, B]}}
  - {name: A, at: [0, 3], SortingGroup: }
  - {name: B, at: [0, 1], SortingGroup: }
  - {name: C, at: [0, 2], SortingGroup: })");
  const auto group = [](const char* name) { return Named(name)->Get<SortingGroup>(); };
  const auto orders = [&] { return std::vector{group("A")->Order(), group("B")->Order(), group("C")->Order()}; };
  // C isn't in the sorter's list and joins by code. By height the orders are A at y 3 with 10, C
  // at y 2 with 11, and B at y 1 with 12.
  Named("Sorter")->Get<Scripts::SortingOrderSetter>()->AddSortingGroup(Named("C"));
  Step();
  EXPECT_THAT(orders(), ElementsAre(10, 12, 11));
  // The sorting layer is given to a group added by code; a listed group keeps its own.
  EXPECT_EQ(group("A")->GetSortingLayer().Name(), "Default");
  EXPECT_EQ(group("C")->GetSortingLayer().Name(), "Game");

  Named("A")->SetActive(false);
  // This frame must run while A is hidden, as that is when it is dropped. Back in view it keeps
  // its old 10, and the other two are numbered from 10 without it.
  Step();
  Named("A")->SetActive(true);
  Step();
  EXPECT_THAT(orders(), ElementsAre(10, 11, 10));
}

TEST_F(KitHelpers, ShadowsShrinkWithHeightAndPointsCrossBetweenCameras) {
  OpenScene(R"(
  - {name: Ball, at: [0, 3], Camera: {size: 5}}
  - {name: Shadow, Game.Scripts.Common.Shadow: {target: Ball, trackingTargetMaxY: 4, minSize: 1, maxSize: [5, 2]}}
  - {name: Far, at: [100, 0], Camera: {size: 10}, Game.Scripts.Common.BetweenCamerasPositionCalculation: {from: Ball, to: .}})");
  Step();
  // The ball is at 3 of 4, so the shadow has gone 0.75 of the way from its largest to its
  // smallest: 5 - 4 * 0.75 = 2 and 2 - 1 * 0.75 = 1.25.
  EXPECT_THAT(Named("Shadow")->LocalScale(), IsNear(Vec2(2, 1.25f)));
  const auto calculation = Named("Far")->Get<Scripts::Common::PositionCalculation>();
  // The point lies (1, 2) from the first camera. The second shows twice as much, which makes it
  // (2, 4) from (100, 0).
  EXPECT_THAT(calculation->CalculatePosition({1, 5}), IsNear(Vec2(102, 4)));
}

TEST_F(KitHelpers, AShadowThatFollowsKeepsUnderItsTargetOnItsOwnGround) {
  OpenScene(R"(
  - {name: Ball, at: [2, 3]}
  - name: Shadow
    at: [0, -1]
    Game.Scripts.Common.Shadow: {target: Ball, trackingTargetMaxY: 4, minSize: 1, maxSize: 2, followsTarget: true})");
  Step();
  Named("Ball")->SetPosition({-3.5f, 0});
  Step();
  // Only x follows the ball; y stays at the shadow's own -1. With the ball at height 0 the scale
  // is the full 2.
  EXPECT_THAT(Named("Shadow")->Position(), IsNear(Vec2(-3.5f, -1)));
  EXPECT_THAT(Named("Shadow")->LocalScale(), IsNear(Vec2(2)));
}

TEST_F(KitHelpers, ALobLandsOnItsTargetAndNeverGetsAnImpossiblePush) {
  OpenScene("[{name: Ball, Rigidbody: {mass: 3}}]");
  const auto ball = Named("Ball")->Get<Rigidbody>();
  Rigidbody2DExtensions::JumpTo(*ball, {-6, 0}, 60);
  // The ball starts at height 0, so falling below it marks the landing.
  ASSERT_TRUE(PlayUntil([&] { return ball->Position().y < 0; }));
  EXPECT_NEAR(ball->Position().x, -6, 0.2);

  // Several of these have no solution, such as a straight-up throw at a target to the side, or no
  // distance at all. A velocity that isn't finite would ruin the body's position from then on.
  for (const float angle : {-30.f, 0.f, 45.f, 90.f, 200.f}) {
    for (const Vec2& way : {Vec2(0), Vec2(1, -50), Vec2(4, 1)}) {
      Rigidbody2DExtensions::JumpTo(*ball, ball->Position() + way, angle);
      EXPECT_TRUE(std::isfinite(glm::length(ball->Velocity())));
    }
  }
}

TEST_F(KitHelpers, TheDotsOfAThrowShrinkAlongItsArc) {
  WriteContent("dot.template.yaml", "name: Dot");
  OpenScene(R"(
  - name: Aim
    Game.Trajectory: {dotsNumber: 5, dotsParent: Dots, dotPrefab: dot, dotSpacing: 0.5, dotMinScale: 0.5}
    children: [{name: Dots}])");
  Step();
  Named("Aim")->Get<Trajectory>()->UpdateDots({1, 1}, {2, 10});
  const Ref<Object> dots = Named("Dots");
  // The dots are placed even while their parent is hidden.
  EXPECT_FALSE(dots->IsActiveSelf());
  // Child 1 stands at time (1 + 1) * 0.5 = 1: x is 1 + 2 * 1 = 3, and y is 1 + 10 * 1 less the
  // fall of 9.81 / 2.
  EXPECT_THAT(dots->Child(1)->Position(), IsNear(Vec2(3, 11 - 9.81f / 2)));
  // Each dot is 1/5 smaller than the last as long as that one is above the minimum of 0.5. So 0.6
  // still shrinks to 0.4, below the minimum, and there it stops.
  for (int i = 0; const float scale : {1.f, 0.8f, 0.6f, 0.4f, 0.4f}) {
    EXPECT_NEAR(dots->Child(i++)->LocalScale().x, scale, 1e-5);
  }
}

TEST_F(KitHelpers, ClipsStartPartWayInAndWhatIsMissingIsReported) {
  using namespace Mordavian::Utils;
  OpenScene(
      "[{name: Nombo, SkeletonAnimation: {rig: cast/walker, skin: Nombo, clips: {bow: {length: 2, events: {0.5: "
      "low}}}}}]");
  SkeletonAnimation& nombo = *Named("Nombo")->Get<SkeletonAnimation>();
  // The percentage is held between 0 and 100: in a clip of 2 seconds, 50 starts at 1, 150 at 2 and
  // -10 at 0.
  for (const auto& [percent, time] : {std::pair{50.f, 1.f}, {150, 2}, {-10, 0}}) {
    EXPECT_EQ(SetAnimationWithDuration(nombo, 0, "bow", false, percent)->TrackTime(), time);
  }
  EXPECT_EQ(GetAnimationEventTime(nombo, "bow", "low"), 0.5f);
  // A missing event or clip gives 0 and an error that names the skeleton and what was asked for.
  EXPECT_EQ(GetAnimationEventTime(nombo, "bow", "high"), 0);
  EXPECT_TRUE(TookError("The skeleton Nombo does not have the required event: high"));
  EXPECT_EQ(GetAnimationDuration(nombo, "yodel"), 0);
  EXPECT_TRUE(TookError("The skeleton Nombo does not have the required animation: yodel"));
}

TEST_F(KitHelpers, DrawsLeaveOutWhatIsExcludedAndSurviveEmptyLists) {
  OpenScene("[{name: Data, Game.Animations.CharactersData: {skins: [cat, dog], idle: [yawn]}}]");
  const auto data = Named("Data")->Get<Animations::CharactersData>();
  // With "cat" left out of two skins "dog" remains, and twenty draws make a lucky pass unlikely.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(data->GetRandomSkin("cat"), "dog");
  // The only idle clip is returned even when it is the one to avoid.
  EXPECT_EQ(data->GetRandomIdle("yawn"), "yawn");
  EXPECT_EQ(data->GetSadAnimation(), "");
  EXPECT_EQ(data->IdleIndexOf("nap"), -1);

  // The range starts at 2 and stops before 5, in random order; the fourth read finds no number
  // left and gives -1.
  const RandomNumbers numbers(5, 2);
  EXPECT_THAT((std::vector{numbers[0], numbers[1], numbers[2], numbers[3]}),
              testing::UnorderedElementsAre(2, 3, 4, -1));
  EXPECT_EQ(RandomNumbers(0).Count(), 0);
  // The reference is null, so the function isn't called and the fallback 7 comes back.
  EXPECT_EQ(Monad::Maybe::With(Ref<Object>(), [](const auto& object) { return object->ChildCount(); }, 7), 7);
}

TEST_F(KitHelpers, PaperIsCutAwayEffectsOutliveAPauseAndAWaveRunsThroughAMesh) {
  OpenScene(R"(
  - {name: Drawing, SpriteRenderer: , Game.Alfa: }
  - {name: Glitter, ParticleSystem: {loop: true, rate: 10}, Game.UnscaledTimeParticle: }
  - {name: Sheet, MeshRenderer: {vertices: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, 2]}, Mordavian.MeshScript: })");
  // One pixel has the paper's colour and the other is half-clear red. The first must turn fully
  // clear and the second fully opaque.
  Pixels pixels = Pixels::Filled(2, 1, Color::Hex(0xf0f0e0));
  pixels.Set(1, 0, Color::Hex(0xff0000).WithAlpha(0.5f));
  const auto drawing = Named("Drawing")->Get<SpriteRenderer>();
  drawing->SetPicture(Picture::FromPixels(pixels));
  // Game time stands still here. At a rate of 10, 0.6 seconds give about six particles, but only
  // if the effect runs on unscaled time.
  Time::SetScale(0);
  Play(0.6f);
  EXPECT_EQ(drawing->GetPicture()->ReadPixels().At(0, 0).a, 0);
  EXPECT_EQ(drawing->GetPicture()->ReadPixels().At(1, 0).a, 1);
  EXPECT_GT(Named("Glitter")->Get<ParticleSystem>()->ParticleCount(), 3);

  Time::SetScale(1);
  Play(1.4f);
  EXPECT_FLOAT_EQ(Named("p0")->Depth(), 4);
}

TEST_F(KitHelpers, APublishedInstanceGoneWithItsSceneCountsAsNone) {
  using Stand = Published<SpriteRenderer>;
  EXPECT_FALSE(Stand::Instance());
  OpenScene("[{name: First, SpriteRenderer: }, {name: Latecomer, SpriteRenderer: }]");
  const auto first = Named("First")->Get<SpriteRenderer>();
  const auto latecomer = Named("Latecomer")->Get<SpriteRenderer>();
  Stand::PublishFirst(first);
  Stand::PublishFirst(latecomer);
  EXPECT_EQ(Stand::Instance(), first) << "the first stays while it lives";
  // Unlike PublishFirst, Publish replaces an instance that is still alive.
  Stand::Publish(latecomer);
  EXPECT_EQ(Stand::Instance(), latecomer);

  // The next visit builds the scene anew: the last one's reads as none, and the new one takes its place.
  OpenScene("[{name: Again, SpriteRenderer: }]");
  EXPECT_FALSE(Stand::Instance());
  const auto again = Named("Again")->Get<SpriteRenderer>();
  Stand::PublishFirst(again);
  EXPECT_EQ(Stand::Instance(), again);
}

}  // namespace
