#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/blow-ring/blow_scaper_scene_controller.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using namespace BlowScaper;

namespace {

/// How full a ring a careful child waits for.
constexpr float kFullEnough = 0.85f;

}  // namespace

Routine PlayBlowRing(Child& child) {
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await child.Think();
    const auto race = BlowScaperSceneController::Instance();
    if (!race || !race->IsButtonShowed()) continue;
    // A clumsy child lets go whenever; a careful one waits for a full ring.
    if (!child.Blunders()) {
      const BlowCircleCharacter& racer = race->Character();
      co_await Until([&] { return !race->IsButtonShowed() || racer.CurPower() >= kFullEnough * racer.MaxPower(); });
    }
    // The button slides in from above the screen.
    const Ref<Object> button = Stage::Find("ReleaseButton");
    co_await Until([&] { return !button || InReach(*button); });
    co_await child.TapOn(button);
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
