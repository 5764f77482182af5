/*
 * Hands the dialogue's control types to the registry in a single call, as one template list.
 */
#include "framework/rateme/module.h"

#include "engine/registry.h"
#include "framework/rateme/rate_me_components.h"

namespace QEL {

void RegisterRateMe(engine::Registry& registry) {
  using namespace RateMePlugin;
  registry.Components<StarScript, RateButtonScript, CloseButton, TextScript, PanelScript>();
}

}  // namespace QEL
