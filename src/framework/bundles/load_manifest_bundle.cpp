/*
 * Loads the manifest's bundle through the ordinary bundle loader and turns the answer into a
 * manifest. The constructor registers OnBundleLoadDone with the base, and that method passes the
 * result on to the manifest receivers.
 */
#include "framework/bundles/load_manifest_bundle.h"

#include "framework/bundles/bundles_manager.h"
#include "framework/core/debug.h"

namespace QEL::AssetBundles {

using namespace engine;

LoadManifestBundle::LoadManifestBundle(std::string manifestUrl) : LoadAssetBundle(std::move(manifestUrl)) {
  // AllowUpdateApp returns the base type, so this OnComplete is the one for bundles; called
  // directly, the name would find the manifest overload.
  AllowUpdateApp(false).AllowRestartAfterError(0).OnComplete({this, &LoadManifestBundle::OnBundleLoadDone});
}

std::string LoadManifestBundle::GetMainManifestURL() {
  const PathInfo& voices = BundlesManager::GetBundle(BundlesManager::localizedBundle).Data().path;
  return PathInfo{voices.prefix, PathInfo::GetPlatformFolderName()}.Path(Language::None);
}

LoadManifestBundle& LoadManifestBundle::OnComplete(ManifestReceiver receiver) {
  _onManifest.Add(std::move(receiver));
  return *this;
}

void LoadManifestBundle::OnBundleLoadDone(const Asset<AssetBundle>& bundle) {
  Asset<AssetBundleManifest> manifest;
  if (bundle) {
    Debug::Guard(QELDebug::AssetBundles, "Main manifest",
                 [&] { manifest = bundle->LoadAsset<AssetBundleManifest>(kManifestFile); });
    if (!manifest) ClearAllCachedVersions();  // or it would hide a good one for days
  }
  // This is also reached without a bundle, so a failed load still answers the receivers, with a
  // null manifest.
  _onManifest.InvokeAndClear(manifest);
}

}  // namespace QEL::AssetBundles
