#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/fishing/fishing_controller.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using namespace Fishing;

namespace {

bool IsWanted(const FishingController& pond, const FishController& fish) {
  const auto* quest = pond.CurrentQuest();
  return quest && std::ranges::count(quest->requireTypes, fish.GetType()) > 0;
}

/// A fish in the pond that the child might go for: one that leaps, or, when it gets things wrong, any at all.
Ref<Object> ChooseFish(Child& child, const FishingController& pond) {
  const bool blunders = child.Blunders();
  std::vector<Ref<Object>> choice;
  for (const auto& fish : pond.Fishes()) {
    if (!fish->GetObject().IsActiveInHierarchy() || fish->IsDown() || !InReach(fish->GetObject())) continue;
    if (blunders || (!fish->IsInWater() && IsWanted(pond, *fish))) choice.emplace_back(fish->GetObject());
  }
  return choice.empty() ? nullptr : child.Whim().Pick(choice);
}

}  // namespace

Routine PlayFishing(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await child.Think();
    const auto pond = FishingController::Instance();
    if (!pond || !pond->IsPlaying()) continue;
    co_await child.TapOn(ChooseFish(child, *pond));
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
