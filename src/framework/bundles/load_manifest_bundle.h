#pragma once

#include "framework/bundles/load_asset_bundle.h"

namespace QEL::AssetBundles {

/// Fetches the bundle that holds the main manifest. It makes one attempt, and never asks for the game to be updated.
class LoadManifestBundle final : public LoadAssetBundle {
 public:
  explicit LoadManifestBundle(std::string manifestUrl = GetMainManifestURL());

  /// Beside the voices, under the name of the platform's folder.
  static std::string GetMainManifestURL();

  /// Adds a receiver, which is told once: the manifest, or none.
  LoadManifestBundle& OnComplete(ManifestReceiver receiver);

 private:
  void OnBundleLoadDone(const engine::Asset<AssetBundle>& bundle);

  SafeEvent<engine::Asset<AssetBundleManifest>> _onManifest;
};

}  // namespace QEL::AssetBundles
