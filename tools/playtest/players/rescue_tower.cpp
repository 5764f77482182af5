/*
 * Looks for a swimmer in need every frame, but thinks and taps only once there is one; when the
 * finish begins, it turns to the Continue button until the scene closes.
 */
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/rescue-tower/swimmer.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

namespace {

/// Where a tap lands that was meant for a swimmer, from the swimmer.
constexpr Vec2 kMiss{2.4f, -0.6f};

Ref<Object> SomebodyInTrouble() {
  for (const auto& swimmer : Stage::FindAll<ResqueTower::Swimmer>()) {
    if (swimmer->NeedsHelp()) return swimmer->GetObject();
  }
  return nullptr;
}

}  // namespace

Routine PlayRescueTower(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    const Ref<Object> swimmer = SomebodyInTrouble();
    if (!swimmer) {
      // Without this wait the loop would spin within one frame, and nobody could ever get into
      // trouble.
      co_await NextFrame();
      continue;
    }
    co_await child.Think();
    // The swimmer was chosen before the pause and may be gone after it, so it is tested again
    // before its position is read.
    if (swimmer && child.Blunders()) {
      co_await child.Tap(OnScreen(swimmer->Position() + kMiss));
    } else {
      co_await child.TapOn(swimmer);
    }
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
