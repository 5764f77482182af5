/*
 * Makes the scene's component types known to the engine; `AnimalScript` is not among them, being
 * only the base of `Swimmer` and `Lifesaver`.
 */
#include "games/slide-river/rescue-tower/module.h"

#include "engine/registry.h"
#include "games/slide-river/rescue-tower/pool_water.h"
#include "games/slide-river/rescue-tower/resque_tower_controller.h"
#include "games/slide-river/rescue-tower/zaffi_script.h"

namespace ResqueTower {

void Register(engine::Registry& registry) {
  registry.Components<ResqueTowerController, Swimmer, Lifesaver, ZaffiScript, PoolWater>();
}

}  // namespace ResqueTower
