/*
 * Makes the game's five component types known to the registry it is given.
 */
#include "games/beach-pool/drops/module.h"

#include "engine/registry.h"
#include "games/beach-pool/drops/manager.h"

namespace Cafe {

void Register(engine::Registry& registry) { registry.Components<Manager, Bottle, Drop, Hand, SpriteTouchHandler>(); }

}  // namespace Cafe
