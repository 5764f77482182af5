/*
 * Registers the race controller, the swimmer and the toy as component types in one call.
 */
#include "games/beach-pool/big-pool/module.h"

#include "engine/registry.h"
#include "games/beach-pool/big-pool/big_pool_controller.h"

namespace BigPool {

void Register(engine::Registry& registry) { registry.Components<BigPoolController, AnimalController, Obstacle>(); }

}  // namespace BigPool
