/*
 * Enters the bundle components, a hidden-menu entry and two start-up hooks in the registry, and
 * itself loads no bundle.
 */
#include "framework/bundles/module.h"

#include "engine/registry.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/bundles/language_bundle_progress.h"
#include "framework/devmenu/hidden_menu_extension.h"

namespace QEL {

using namespace engine;
using namespace AssetBundles;

void RegisterBundles(Registry& registry) {
  registry.Components<BundleLoadingProgress, ImageFromBundle, LanguageBundleProgress, UpdateAssetBundlesButton>();
  registry.Add(Utility::HiddenMenuExtension{.method = &BundlesManager::AddReloadBundlesToHiddenMenu,
                                            .name = "QEL.AssetBundles.BundlesManager.AddReloadBundlesToHiddenMenu"});
  // Only function pointers are handed over here; both hooks belong to the stage after the first
  // scene, so neither manager nor storage is set up during registration.
  registry.OnStartUp(StartUp::AfterFirstScene, &BundlesManager::StaticAwake);
  registry.OnStartUp(StartUp::AfterFirstScene, &LocalizationBundlesStorage::Init);
}

}  // namespace QEL
