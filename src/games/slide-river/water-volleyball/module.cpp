/*
 * Enters the match's twelve component types in the registry with one call, including Water, which
 * has no fields and serves purely as a mark on a collider.
 */
#include "games/slide-river/water-volleyball/module.h"

#include "engine/registry.h"
#include "games/slide-river/water-volleyball/water_volleyball_controller.h"

namespace WaterVolleyball {

void Register(engine::Registry& registry) {
  registry.Components<WaterVolleyballController, EnemyChanceController, Ball, BallView, BallInTriggerChecker,
                      BallWaterDropParticle, Water, VolleyballPlayer, MovementComponent, PlayerBordersCheck,
                      PlayerInputModule, EnemyMovementController>();
}

}  // namespace WaterVolleyball
