#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/sandbox/sand_box_controller.h"
#include "playtest/players/players.h"

namespace playtest {

using namespace engine;
using namespace SandBox;

namespace {

/// The spot that the child goes for: the wanted toy's, or, when it gets things wrong, any toy still in the sand.
Ref<Object> ChooseSpot(Child& child, const SandBoxController& box) {
  if (!child.Blunders()) {
    if (const auto wanted = box.SpotOf(box.WantedKind())) return wanted->GetObject();
  }
  std::vector<Ref<Object>> choice;
  for (const auto& spot : box.Spots()) {
    if (spot->GetObject().IsActiveInHierarchy()) choice.emplace_back(spot->GetObject());
  }
  return choice.empty() ? nullptr : child.Whim().Pick(choice);
}

}  // namespace

Routine PlaySandBox(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await child.Think();
    const auto box = SandBoxController::Instance();
    if (!box || !box->IsPlaying()) continue;
    co_await child.TapOn(ChooseSpot(child, *box));
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
