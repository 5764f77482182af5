/*
 * Hands the river kit's component types to the registry in one call, for the rafting games and the
 * water crossing alike. The two CanvasManager types are separate classes, each with its own single
 * instance, so both have to be listed.
 */
#include "games/slide-river/river-kit/module.h"

#include "engine/registry.h"
#include "games/slide-river/river-kit/canvas_manager.h"
#include "games/slide-river/river-kit/personage_controller.h"
#include "games/slide-river/river-kit/point_on_map.h"
#include "games/slide-river/river-kit/river_flow.h"
#include "games/slide-river/river-kit/scene_components.h"
#include "games/slide-river/river-kit/timing.h"

namespace DownhillAlongTheRiver {

void Register(engine::Registry& registry) {
  registry.Components<PersonageController, GMB, PointOnMap, CanvasManager, WaterCrossing::CanvasManager,
                      SelectePlayAnimation, SlotActivator, SpineChangeSortingOrder, SkipScene, TimeLineWaiter,
                      BackgroundMusic, CameraAspectResize, FollowSmoothCamera, ObstacleGenerator, BaseParallax>();
}

}  // namespace DownhillAlongTheRiver
