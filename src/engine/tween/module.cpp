/*
 * Hooks the update of the running tweens into the registry's tween phase.
 */
#include "engine/tween/module.h"

#include "engine/registry.h"
#include "engine/tween/running_tween.h"

namespace engine {

void RegisterTween(Registry& registry) { registry.OnPhase(Phase::Tweens, &RunningTween::UpdateAll); }

}  // namespace engine
