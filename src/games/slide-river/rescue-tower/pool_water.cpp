/*
 * Answers a press on the open water with a splash at the touched spot and a sound.
 */
#include "games/slide-river/rescue-tower/pool_water.h"

#include "framework/audio/audio_controller.h"

namespace ResqueTower {

void PoolWater::OnPress(const engine::Touch& touch) {
  engine::Instantiate(_splash, {.position = touch.world});
  QEL::AudioController::PlaySound("splash-small");
}

}  // namespace ResqueTower
