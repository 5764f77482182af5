#pragma once

#include "engine/scene/object.h"
#include "framework/bundles/managed_bundle.h"

/// The bundles that the settings list. With bundle storage off there are no settings and no entries.
namespace QEL::AssetBundles::BundlesManager {

/// The entries for the voices, and for the sounds that all languages share.
inline constexpr int localizedBundle = 0;
inline constexpr int nonLocalizedBundle = 1;

/// The settings, read on first use; null with storage off. Without a record they are the defaults.
const BundlesSettingsData* Settings();
/// Whether there are settings, and they have these flags.
bool UsesManifestFor(ManifestLogic flags);

int CountBundles();
/// Throws when there is no such entry.
ManagedBundle& GetBundle(int index);
/// The first entry whose path has that postfix, or none.
engine::Ref<ManagedBundle> GetBundle(std::string_view postfix);

/// Load an entry, and tell the receiver once.
void LoadForNextScene(int index, BundleReceiver receiver);
void LoadAsync(int index, BundleReceiver receiver);

/// Downloads the main manifest anew and, if it comes, reloads.
void UpdateAndReloadAllBundles();
/// Opens the present scene again, with a fresh copy of each bundle that is in memory.
void ReloadAllBundlesAndScene();
void AddReloadBundlesToHiddenMenu(engine::Ref<engine::Object> panel);

/// A gated start-up hook. Once the main manifest is known the entries follow their scenes, and once the boot scene has
/// gone, those that are wanted ahead of time are fetched one after another.
void StaticAwake();

}  // namespace QEL::AssetBundles::BundlesManager
