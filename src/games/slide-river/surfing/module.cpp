/*
 * Enters the component classes of the run, the break, the finish and the spawners in the engine's
 * registry.
 */
#include "games/slide-river/surfing/module.h"

#include "engine/registry.h"
#include "games/slide-river/surfing/break.h"
#include "games/slide-river/surfing/finish.h"
#include "games/slide-river/surfing/run.h"
#include "games/slide-river/surfing/spawners.h"

namespace SurfingInPool {

// A new component class of this game has to be added to one of these lists. `ParallaxGroup` and
// `CustomAnimationEvent` are plain structs held in a component's fields and are not listed.
void Register(engine::Registry& registry) {
  registry.Components<FreeParallax, Scene16Actor, Obstacle, Scene16minigame9>();
  registry.Components<SpeedometerMinigame10, ParticleEmissionChanger, Scene16minigame10>();
  registry.Components<Scene16Controller, SurfingInPoolController, DeleteTween, DrawLineRenderer, Rope,
                      MoveToTargetScript, PositionToSpeedConverter, ParallaxController, ParallaxElement, Resize,
                      CameraAspectBehaviour, CustomEventsController>();
  registry.Components<GoodAnimalsGenerator, ObjectChekerBehaviour, AnimalScript, ObstacleScript, ObstacleController>();
}

}  // namespace SurfingInPool
