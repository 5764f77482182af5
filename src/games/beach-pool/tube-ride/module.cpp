/*
 * Makes the tube ride's two component types, the controller and the girl, known to the engine's
 * registry.
 */
#include "games/beach-pool/tube-ride/module.h"

#include "engine/registry.h"
#include "games/beach-pool/tube-ride/roller_coaster_controller.h"
#include "games/beach-pool/tube-ride/zaffi_controller.h"

namespace RollerCoaster {

void Register(engine::Registry& registry) { registry.Components<RollerCoasterController, ZaffiController>(); }

}  // namespace RollerCoaster
