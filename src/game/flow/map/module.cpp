/*
 * Makes the map's component types known to the engine's registry, first the hub and its strip,
 * then those that stand about in the park.
 */
#include "game/flow/map/module.h"

#include "engine/registry.h"
#include "game/flow/map/attractions.h"
#include "game/flow/map/map_controller.h"
#include "game/flow/map/mini_games_menu_manager.h"
#include "game/flow/map/park_life.h"

namespace Game::Map {

void Register(engine::Registry& registry) {
  registry.Components<MapController, MiniGamesMenuManager, MiniGameIcon>();
  registry.Components<ButtonScript, IceCreameButton, RollerCoasterButton, KidController>();
}

}  // namespace Game::Map
