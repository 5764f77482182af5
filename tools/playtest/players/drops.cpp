#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/drops/manager.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using namespace Cafe;

namespace {

/// The bottle that drips now, or, when the child gets it wrong, any other.
Ref<Object> ChooseBottle(Child& child, const Manager& bar) {
  const int started = bar.DropsStarted();
  if (started == 0) return nullptr;
  const auto& bottles = bar.Bottles();
  const auto dripping = bottles.at(bar.Sequence().at(started - 1));
  if (!child.Blunders()) return dripping->GetObject();
  std::vector<Ref<Object>> others;
  for (const auto& bottle : bottles) {
    if (bottle != dripping) others.emplace_back(bottle->GetObject());
  }
  return child.Whim().Pick(others);
}

}  // namespace

Routine PlayDrops(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await child.Think();
    const auto bar = Manager::Instance();
    if (!bar || bar->IsPaused() || !bar->GetHand().IsInGame()) continue;
    // While the first drop hangs, the child taps where the finger shows.
    if (const auto finger = Game::TutorialScript::Instance(); finger && finger->IsShown()) {
      co_await child.Tap(OnScreen(finger->Finger().Position()));
      continue;
    }
    co_await child.TapOn(ChooseBottle(child, *bar));
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
