/*
 * Plays the water gun by waiting for a child that can be hit, thinking, and tapping it. A deft
 * player takes the front of the sorted list; a blundering one taps a random target or the catcher.
 */
#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/water-gun/water_gun_controller.h"
#include "playtest/players/players.h"

namespace playtest {

using namespace engine;
using namespace WaterGun;

namespace {

/// The children who can still be splashed, those of the wanted kind first.
std::vector<Ref<Character>> Hittable(const WaterGunController& gallery) {
  std::vector<Ref<Character>> wanted;
  std::vector<Ref<Character>> others;
  for (const auto& child : gallery.Targets()) {
    if (!child->IsShown() || !child->IsCanShot()) continue;
    (child->GetType() == gallery.CurrentQuest().requireType ? wanted : others).push_back(child);
  }
  // The wanted kind goes in front, so front() is another kind only when no wanted child can be
  // hit.
  wanted.insert(wanted.end(), others.begin(), others.end());
  return wanted;
}

}  // namespace

Routine PlayWaterGun(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await NextFrame();
    const auto gallery = WaterGunController::Instance();
    if (!gallery || gallery->IsPause()) continue;
    if (Hittable(*gallery).empty()) continue;

    co_await child.Think();
    // Thinking takes time in which targets may hide or be hit, so the list is made again and may
    // now be empty.
    const auto children = Hittable(*gallery);
    if (children.empty()) continue;
    if (child.Blunders()) {
      // Splashes the wrong friend, or the sand.
      co_await child.TapOn(child.Whim().Value() < 0.5f ? child.Whim().Pick(children)->GetObject()
                                                       : Stage::Find("Catcher"));
    } else {
      co_await child.TapOn(children.front()->GetObject());
    }
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
