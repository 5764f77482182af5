/*
 * Adds four component types to the engine's registry in one call: rider, raft, rules and cutscene.
 */
#include "games/slide-river/rafting/module.h"

#include "engine/registry.h"
#include "games/slide-river/rafting/rafting.h"

namespace DownhillAlongTheRiver {

void RegisterRafting(engine::Registry& registry) {
  registry.Components<BoatPersonageController, BoatController, FourteenthGamController, Cutscene14_1>();
}

}  // namespace DownhillAlongTheRiver
