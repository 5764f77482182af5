/*
 * Passes the controller, castle, piece, ball and border types to the engine's registry in one
 * call.
 */
#include "games/beach-pool/sand-castle/module.h"

#include "engine/registry.h"
#include "games/beach-pool/sand-castle/sand_castle_controller.h"

namespace SandCastle {

void Register(engine::Registry& registry) {
  registry.Components<SandCastleController, Castle, Example, Ball, Borders>();
}

}  // namespace SandCastle
