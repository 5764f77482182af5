/*
 * Checks delayed calls, repeating calls, eased progress and the guarded ending of tweens, all
 * against simulated time. One scene object carries both the timer under test and a component that
 * notes the time of each call, so a test can tell when something fired and how often.
 */
#include "engine/tween/tweens.h"
#include "game/kit/helpers/tween_extensions.h"
#include "game/kit/timing/coroutine_extensions.h"
#include "game/kit/timing/wait_and_do.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using namespace Game::Scripts::Extensions;
using testing::ElementsAre;
using testing::FloatNear;

struct Bell : Component {
  std::vector<float> rung;
  // Publishes the method under a name, which is how the scene text can point the timer at
  // Clock.Ring.
  void Describe(Fields& fields) override { fields.Action("Ring", this, &Bell::Ring); }
  void Ring() { rung.push_back(Time::Now()); }
};

class KitTiming : public test::AppTest {
 protected:
  void Configure(AppOptions&, Registry& registry) override { registry.Components<Bell, Zorpinov::WaitAndDo>(); }
  void SetUp() override {
    AppTest::SetUp();
    OpenScene("[{name: Clock, Bell: , Zorpinov.WaitAndDo: Clock.Ring}]");
    _bell = Named("Clock")->Get<Bell>();
  }

  Ref<Bell> _bell;
};

TEST_F(KitTiming, TheGameClockFiresOnceAtItsEarliestWaitUnlessCalledOff) {
  const auto clock = Named("Clock")->Get<Zorpinov::WaitAndDo>();
  clock->Wait(5);
  // The shorter wait wins and the longer one is dropped: a single ring at 3 s, none at 5 s.
  clock->Wait(3);
  Play(6);
  clock->Wait(1);
  clock->NotDo();
  Play(2);
  EXPECT_THAT(_bell->rung, ElementsAre(FloatNear(3, 0.02f)));
}

TEST_F(KitTiming, ARepeatingCallBeginsAfterDelayAndInterval) {
  // The first ring comes at 1 + 2 = 3 s, the next at 5 s; one at 7 s would fall outside the 6 s
  // played.
  RepeatingCall(*_bell, 1, 2, {_bell, &Bell::Ring});
  Play(6);
  EXPECT_THAT(_bell->rung, ElementsAre(FloatNear(3, 0.02f), FloatNear(5, 0.02f)));
}

TEST_F(KitTiming, AnEasedProgressRunsFromExactlyZeroToExactlyOne) {
  for (const float duration : {0.f, 0.25f}) {
    std::vector<float> values;
    _bell->rung.clear();
    LerpUpdate(*_bell, duration, {_bell, [&](float value) { values.push_back(value); }},
               [](float progress) { return 10 + progress; }, {_bell, &Bell::Ring});
    // Must outlast the longest duration, 0.25 s, because the callback writes to a vector that
    // lives for one round only.
    Play(0.3f);
    // Exact comparison is meant: the ends are 10 + 0 and 10 + 1 with no rounding left over, even
    // when the duration is zero.
    EXPECT_EQ(values.front(), 10);
    EXPECT_EQ(values.back(), 11);
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(_bell->rung.size(), 1u);
  }
}

TEST_F(KitTiming, AGuardedKillCompletesOnlyWhenAskedAndLeavesAnEndedTweenAlone) {
  using Kill = std::function<void(const Tween&)>;
  const struct {
    Kill kill;
    bool completes;
  } cases[] = {
      {[](const Tween& tween) { KillIfValid(tween); }, false},
      {[](const Tween& tween) { KillIfValid(tween, true); }, true},
      {[](const Tween& tween) { Game::GlobalTweenExtensions::KillIfValid(tween); }, false},
  };
  const Ref<Object> clock = Named("Clock");
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    clock->SetPosition({0, 0});
    int completions = 0;
    const Tween tween = MoveXTo(clock, 4, 1).OnComplete({clock, [&] { ++completions; }});
    Play(0.5f);
    // Halfway through the move, so x is 4 only if the kill jumps to the end.
    each.kill(tween);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, each.completes ? 1 : 0);
    EXPECT_EQ(clock->Position().x == 4, each.completes) << clock->Position().x;
    const Tween finished = MoveXTo(clock, 8, 0.1f).OnComplete({clock, [&] { ++completions; }});
    Play(0.5f);
    each.kill(finished);
    each.kill(tween);
    each.kill(Tween());
    // The second move ends by itself and adds one completion. Killing it, the earlier tween and an
    // empty one must add nothing: 1 + 1 = 2 when the kill completes, otherwise 0 + 1 = 1.
    EXPECT_EQ(completions, each.completes ? 2 : 1) << "an ended tween is left alone";
    EXPECT_EQ(clock->Position().x, 8);
  }
}

}  // namespace
