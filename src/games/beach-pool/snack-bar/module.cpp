/*
 * Makes the snack bar's four component types known to the engine's registry, in one call to
 * Register.
 */
#include "games/beach-pool/snack-bar/module.h"

#include "engine/registry.h"
#include "games/beach-pool/snack-bar/beach_controller.h"
#include "games/beach-pool/snack-bar/serving_hint.h"

namespace BeachFeeding {

void Register(engine::Registry& registry) { registry.Components<BeachController, Customer, Product, ServingHint>(); }

}  // namespace BeachFeeding
