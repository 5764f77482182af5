/*
 * Makes the gallery's component types known to the engine's registry, so that scenes can use them.
 */
#include "games/beach-pool/water-gun/module.h"

#include "engine/registry.h"
#include "games/beach-pool/water-gun/ball.h"
#include "games/beach-pool/water-gun/water_gun_controller.h"

namespace WaterGun {

void Register(engine::Registry& registry) { registry.Components<WaterGunController, Character, Ball, SceneScript>(); }

}  // namespace WaterGun
