/*
 * Taps a lifebuoy whenever the pool allows a jump, the correct one or, on a blunder, a random
 * pick, until the mini-game is finishing.
 */
#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/small-pool/small_pool_controler.h"
#include "playtest/players/players.h"

namespace playtest {

using namespace engine;

Routine PlaySmallPool(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await NextFrame();
    const auto pool = SmallPool::SmallPoolControler::Instance();
    // The pool is looked up afresh every round, so one that has not appeared yet just costs a
    // frame.
    if (!pool || !pool->IsCanJump()) continue;

    co_await child.Think();
    const auto ring = child.Blunders() ? child.Whim().Pick(pool->Lifebuoys()) : pool->CorrectLifebuoy();
    co_await child.TapOn(ring->GetObject());
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
