/*
 * Makes the registry aware of the sandbox's two component types, the controller and the spot.
 */
#include "games/beach-pool/sandbox/module.h"

#include "engine/registry.h"
#include "games/beach-pool/sandbox/number.h"
#include "games/beach-pool/sandbox/sand_box_controller.h"

namespace SandBox {

void Register(engine::Registry& registry) { registry.Components<SandBoxController, Number>(); }

}  // namespace SandBox
