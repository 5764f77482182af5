/*
 * Passes one registry through the framework's modules in turn, core first. Since the order of the
 * calls decides the order of the start-up hooks, moving a line changes which module starts before
 * another.
 */
#include "framework/module.h"

#include "framework/ads/module.h"
#include "framework/audio/module.h"
#include "framework/bundles/module.h"
#include "framework/core/module.h"
#include "framework/devmenu/module.h"
#include "framework/localization/module.h"
#include "framework/rateme/module.h"
#include "framework/ui/module.h"

namespace QEL {

void Register(engine::Registry& registry) {
  // Start-up hooks run in this order.
  RegisterCore(registry);
  RegisterLocalization(registry);
  RegisterUi(registry);
  RegisterAudioCore(registry);
  RegisterBundles(registry);
  RegisterAds(registry);
  RegisterRateMe(registry);
  RegisterDevMenu(registry);
}

}  // namespace QEL
