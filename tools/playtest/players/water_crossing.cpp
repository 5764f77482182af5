#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/water-crossing/waterfall.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

// The way in plays by itself; an impatient child skips it.
Routine WatchWaterCrossingIntro(Child& child) {
  co_await Seconds(child.Whim().Range(1.f, 6.f));
  if (child.Whim().Value() < 0.3f) co_await child.TapWhenShown("Skip");
  while (true) co_await Seconds(1);
}

// The child lifts a finger anywhere over the river to make the next of the family jump. A careful one waits for the
// stream ahead to be clear of logs; a clumsy one jumps all the same now and then, or dawdles on a block.
Routine PlayWaterCrossing(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    const auto game = Stage::FindFirst<WaterCrossing::Waterfall>();
    if (!game || !game->CanJump()) {
      co_await NextFrame();
      continue;
    }
    co_await child.Think();
    if (!child.Blunders()) {
      co_await Until([&] {
        const auto crossing = Stage::FindFirst<WaterCrossing::Waterfall>();
        return !crossing || !crossing->CanJump() || crossing->Stream(crossing->CurrentSpot()).IsFreeWay();
      });
    }
    const Vec2 anywhere{child.Whim().Range(-4.f, 4.f), child.Whim().Range(-3.5f, 2.f)};
    co_await child.Tap(OnScreen(anywhere));
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
