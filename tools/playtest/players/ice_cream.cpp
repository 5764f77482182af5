#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/ice-cream/ice_creame_controller.h"
#include "playtest/players/players.h"

namespace playtest {

using namespace engine;
using namespace GameIceCreame;

namespace {

/// The tub of the lowest scoop in the cloud that the cone still lacks; empty when it lacks none.
Ref<Object> WantedTub(const IceCreameController& stand) {
  const auto order = Stage::Find("Order")->Get<IceCreame>();
  const auto cone = Stage::Find("Cone")->Get<IceCreame>();
  for (int slot = 0; slot < order->SlotCount(); ++slot) {
    const Color flavour = order->GetColorAt(slot);
    if (cone->IndexOf(flavour) == IceCreame::kNoSlot) return stand.GetPositionIceCreamBoxes(flavour);
  }
  return nullptr;
}

}  // namespace

Routine PlayIceCream(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await child.Think();
    const auto stand = IceCreameController::Instance();
    if (!stand || !stand->IsGuestReady()) continue;
    const auto anyTub = child.Whim().Pick(Stage::Find("Tubs")->Children());
    co_await child.TapOn(child.Blunders() ? anyTub : WantedTub(*stand));
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
