/*
 * Hands the coaster's single component type, its controller, to the engine's registry.
 */
#include "games/beach-pool/coaster/module.h"

#include "engine/registry.h"
#include "games/beach-pool/coaster/roller_coaster_controller.h"

namespace RollerCoaster2 {

void Register(engine::Registry& registry) { registry.Components<RollerCoasterController>(); }

}  // namespace RollerCoaster2
