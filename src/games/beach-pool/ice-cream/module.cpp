/*
 * Passes the component types of the GameIceCreame namespace to the engine's registry in a single
 * call.
 */
#include "games/beach-pool/ice-cream/module.h"

#include "engine/registry.h"
#include "games/beach-pool/ice-cream/ice_creame_controller.h"

namespace GameIceCreame {

void Register(engine::Registry& registry) {
  registry.Components<IceCreameController, IceCreameClient, IceCreame, IceCreamBall, IceCreamFlyingBall, IceCreamBox>();
}

}  // namespace GameIceCreame
