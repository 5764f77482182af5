/*
 * Fills one registry by passing it to the kit, mini-game and flow registrations in turn.
 */
#include "game/module.h"

#include "game/flow/module.h"
#include "game/kit/mini_game/module.h"
#include "game/kit/module.h"

namespace Game {

void Register(engine::Registry& registry) {
  RegisterKit(registry);
  RegisterMiniGame(registry);
  RegisterFlow(registry);
}

}  // namespace Game
