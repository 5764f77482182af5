/*
 * Hands the engine's registry the component types for the logs, the crossing game and its opening
 * cut-scene.
 */
#include "games/slide-river/water-crossing/module.h"

#include "engine/registry.h"
#include "games/slide-river/water-crossing/cutscene.h"
#include "games/slide-river/water-crossing/waterfall.h"

namespace WaterCrossing {

void Register(engine::Registry& registry) { registry.Components<WoodOnWaterMg4, Waterfall, MG4CutsceneStart>(); }

}  // namespace WaterCrossing
