#include "playtest/child.h"

#include "engine/input/input.h"
#include "game/game_test.h"

namespace {

using namespace engine;

using ScriptedChild = test::GameTest;

// A finger on the glass can't reach what lies past its edge, and neither may a scripted one.
TEST_F(ScriptedChild, TapsWhatIsInSightAndRefusesWhatIsPastTheEdge) {
  BootWith(R"([
    {name: Camera, tag: MainCamera, Camera: },
    {name: Near, at: [2, 0], BoxCollider: {size: [1, 1]}},
    {name: Far, at: [30, 0], BoxCollider: {size: [1, 1]}}])");
  int presses = 0;
  Owner watcher;
  // The count is the routine's argument: a capture would die with the lambda before the routine runs.
  StartRoutine(&watcher, [](int* count) -> Routine {
    for (;;) {
      if (Pointer::WentDown()) ++*count;
      co_await NextFrame();
    }
  }(&presses));
  playtest::Child child(1);
  StartRoutine(&child, child.TapOn(Named("Far")));
  Play(0.5f);
  EXPECT_TRUE(TookError("'Far' is off the screen"));
  EXPECT_TRUE(TookError("A tap at 2800, 360 is off the screen"));
  EXPECT_EQ(presses, 0);
  StartRoutine(&child, child.TapOn(Named("Near")));
  Play(0.5f);
  EXPECT_EQ(presses, 1);
}

}  // namespace
