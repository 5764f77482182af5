#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/big-pool/big_pool_controller.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

namespace {

/// Where a tap lands that was meant for a toy, from the toy: on the water beside it.
constexpr Vec2 kMiss{-1.8f, 0.9f};

/// A toy on Nombo's ring, which is all that a child is asked to tap.
Ref<Object> StuckToy() {
  const auto race = BigPool::BigPoolController::Instance();
  if (!race) return nullptr;
  for (const auto& toy : race->Obstacles()) {
    if (toy && toy->GetObject().IsActiveInHierarchy() && toy->IsStuck()) return toy->GetObject();
  }
  return nullptr;
}

}  // namespace

Routine PlayBigPool(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    const Ref<Object> toy = StuckToy();
    if (!toy) {
      co_await NextFrame();
      continue;
    }
    co_await child.Think();
    if (toy && child.Blunders()) {
      co_await child.Tap(OnScreen(toy->Position() + kMiss));
    } else if (toy) {
      co_await child.TapOn(toy);
    }
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
