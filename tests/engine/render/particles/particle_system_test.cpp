/*
 * Opens small scenes with particle effects, lets time pass in frames or in one step, and compares
 * the particles alive, the area drawn or the state of play with expected values. Open builds the
 * scene for the tests of a single effect. The flight test needs no scene: it checks the pose of
 * one particle against a sum of tiny steps.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/render/display.h"
#include "support/app_test.h"

namespace {

using namespace engine;

class ParticleSystemTest : public test::AppTest {
 protected:
  // Both strings are pasted into a YAML flow scene, so they hold comma separated entries without
  // outer braces.
  Ref<ParticleSystem> Open(const std::string& fields, const std::string& children = "") {
    OpenScene("[{name: Effect, ParticleSystem: {" + fields + "}, children: [" + children + "]}]");
    return Named("Effect")->Get<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, EmitsAsManyAsItsSettingsSay) {
  // The numbers fit a cycle of one second: rate 10.5 without loop ends at 10, while rate 11 looped
  // gives 16.5, cut to 16. Looped bursts give 3 + 4 + 3 = 10; with lifetime 1 the first 3 are dead
  // by 1.5.
  const std::pair<std::string, int> countsAfterASecondAndAHalf[] = {
      {"lifetime: 9, rate: 10.5", 10},
      {"lifetime: 9, rate: 11, loop: true", 16},
      {"lifetime: 9, rate: 11, delay: 1", 5},
      {"lifetime: 9, bursts: {0: 3, 0.7: 4}, loop: true", 10},
      {"lifetime: 1, bursts: {0: 3, 0.7: 4}", 4},
      {"lifetime: 5, rate: 1, loop: true, prewarm: true", 5},
      {"lifetime: 9, rate: 1e9, limit: 7", 7},
      {"lifetime: 9, rate: 10, playOnEnable: false", 0},
  };
  for (const auto& [fields, count] : countsAfterASecondAndAHalf) {
    const Ref<ParticleSystem> played = Open(fields);
    Play(1.5f);
    EXPECT_EQ(played->ParticleCount(), count) << fields;

    const Ref<ParticleSystem> simulated = Open(fields);
    simulated->Simulate(1.5f);
    EXPECT_EQ(simulated->ParticleCount(), count) << fields << ", in one step";
  }
}

TEST_F(ParticleSystemTest, ATrailCountsTheWayButNotAMoveJustAfterPlay) {
  const Ref<ParticleSystem> trail = Open("ratePerUnit: 4, loop: true");
  Named("Effect")->SetX(50);
  Step();
  // 2.1 units at 4 per unit make 8.4, so 8 particles; counting the jump to 50 would add 200.
  Named("Effect")->SetX(52.1f);
  Step();
  EXPECT_EQ(trail->ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, AStoppedEffectEndsWithItsChildrensLastParticle) {
  const Ref<ParticleSystem> effect =
      Open("loop: true, stopAction: destroy", "{ParticleSystem: {loop: true, rate: 60, lifetime: 2}}");
  Play(3);
  effect->Stop();
  // The child's last particles live 2 seconds from about the stop: some remain after 1.9, none
  // after 2.1.
  Play(1.9f);
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_FALSE(effect->IsPlaying(Reach::Alone));
  Play(0.2f);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, FlightMatchesSmallStepsAndFallsDownUnderATurnedEmitter) {
  for (const float drag : {0.f, 3.f}) {
    const ParticleStyle style{.speed = {4}, .direction = Spread{0}, .gravity = 5, .drag = drag, .align = true};
    const Affine emitter = Affine::Of({1, 1}, 90, {2, 2});
    Particle particle = style.Make(emitter, Random());
    Vec2 place{1, 1};
    // Speed 4 is doubled by the emitter's scale and turned upwards by its 90 degrees; gravity is
    // doubled to 10 but not turned.
    Vec2 velocity{0, 8};
    for (const float step = 1e-4f; particle.age < 0.9f; particle.age += step) {
      velocity += (Vec2(0, -10) - drag * velocity) * step;
      place += velocity * step;
    }
    const Affine pose = style.PoseOf(particle, emitter);
    EXPECT_LT(glm::distance(pose.origin, place), 0.01f) << drag;
    EXPECT_NEAR(AngleOf(pose.x), AngleOf(velocity), 1) << drag;
  }
}

TEST_F(ParticleSystemTest, TheSharedEffectsShowSomethingAndThenGoOrWaitToBePlayed) {
  for (const std::string name : {"splash", "sparkle", "confetti", "firework", "fireworks", "puff", "bubbles"}) {
    OpenScene(
        fmt::format("[{{Camera: {{}}}}, {{use: effects/{0}, name: Once}},"
                    " {{use: effects/{0}, name: Kept, with: {{play: false, then: none}}}}]",
                    name));
    const Ref<Object> once = Named("Once");
    Play(0.2f);
    EXPECT_GT(Display::Measure().screens, 0) << name;
    EXPECT_TRUE(PlayUntil([&] { return !once; }, 5)) << name;
    // Kept is still in the scene, so this also shows that it draws nothing before Play.
    EXPECT_EQ(Display::Measure().screens, 0) << name;

    Named("Kept")->Get<ParticleSystem>()->Play();
    Play(0.2f);
    EXPECT_GT(Display::Measure().screens, 0) << name;
  }
}

}  // namespace
