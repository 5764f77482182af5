#include "game/flow/kiosk/roulette_script.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "playtest/players/players.h"

namespace playtest {

using namespace engine;

Routine PlayStartVideo(Child& child) {
  // The story needs no help until the finger points at the wheel.
  co_await Until([] { return Game::TutorialScript::Instance()->IsShown(); });
  const auto wheel = Stage::FindFirst<StartVideo::RouletteScript>();
  while (wheel->isActive()) {
    co_await child.Think();
    co_await child.TapOn(wheel->GetObject());
  }
}

}  // namespace playtest
