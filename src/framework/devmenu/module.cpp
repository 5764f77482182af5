/*
 * Registers the components of the developer menu and of the store links with the registry, then
 * adds one menu extension of the BuildInfo kind, whose text comes from the rate-me offer's
 * function and whose name is that function's full path.
 */
#include "framework/devmenu/module.h"

#include "engine/registry.h"
#include "framework/devmenu/hidden_information.h"
#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/devmenu/test_helper.h"
#include "framework/rateme/rate_me_offer.h"
#include "framework/store/link_components.h"

namespace QEL {

using namespace Utility;

void RegisterDevMenu(engine::Registry& registry) {
  registry.Components<HiddenInformation, TestHelper, OpenURL, OpenPolicyURL, ExternalLinkComponent, UpdateAppButton>();
  registry.Add(HiddenMenuExtension{.type = HiddenMenuExtension::Kind::BuildInfo,
                                   .info = &RateMePlugin::RataMeBaseOffer::AddRateMeInfoToHiddenMenu,
                                   .name = "QEL.RateMePlugin.RataMeBaseOffer.AddRateMeInfoToHiddenMenu"});
}

}  // namespace QEL
