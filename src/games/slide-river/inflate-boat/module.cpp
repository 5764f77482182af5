/*
 * Tells the engine's registry about the components of the pumping game, declared in `pump_game.h`,
 * and of the scenes before and after it, declared in `cut_scenes.h`, all in one call.
 */
#include "games/slide-river/inflate-boat/module.h"

#include "engine/registry.h"
#include "games/slide-river/inflate-boat/cut_scenes.h"
#include "games/slide-river/inflate-boat/pump_game.h"

namespace InflateTheBoat {

void Register(engine::Registry& registry) {
  registry
      .Components<BoatController13, FatherController13, MotherController13, SonController13, DaughterController13,
                  ThirtheedGameController, AnimationScript, InflateTheBoatCutSceneEndController,
                  DownhillAlongTheRiver::InflateTheBoatStartScript, DownhillAlongTheRiver::InflateTheBoatEndScript>();
}

}  // namespace InflateTheBoat
