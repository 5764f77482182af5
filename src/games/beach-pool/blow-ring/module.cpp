/*
 * Hands the race's four component types to the engine's registry; a new component must join the
 * list.
 */
#include "games/beach-pool/blow-ring/module.h"

#include "engine/registry.h"
#include "games/beach-pool/blow-ring/blow_scaper_scene_controller.h"
#include "games/beach-pool/blow-ring/enemie.h"

namespace BlowScaper {

void Register(engine::Registry& registry) {
  registry.Components<BlowScaperSceneController, BlowCircleCharacter, Enemie, BonusItem>();
}

}  // namespace BlowScaper
