/*
 * Hands the pond's three component types to the engine's registry in a single call.
 */
#include "games/beach-pool/fishing/module.h"

#include "engine/registry.h"
#include "games/beach-pool/fishing/fishing_controller.h"

namespace Fishing {

void Register(engine::Registry& registry) { registry.Components<FishingController, FishController, PailController>(); }

}  // namespace Fishing
