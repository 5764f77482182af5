/*
 * Returns after the last bounce, and that return is what ends the run, as this scene has no exit.
 */
#include "playtest/players/players.h"

namespace playtest {

engine::Routine PlayPool(Child& child) {
  constexpr int kBounces = 3;
  for (int i = 0; i < kBounces; ++i) {
    co_await child.TapWhenShown("Ball");
    co_await engine::Seconds(2);
  }
}

}  // namespace playtest
