#pragma once

#include <optional>
#include <vector>

#include "framework/bundles/asset_bundle.h"
#include "framework/core/language.h"
#include "framework/scenes/loadable.h"

/// The server's index of bundles. It is fetched once a run, and from the server only every few days.
namespace QEL::AssetBundles::MainManifest {

enum class State : unsigned char {
  /// Not asked for yet, or on its way.
  Empty,
  Unloaded,
  Loaded,
  /// The fetch failed, or the settings do without a manifest.
  NotFound,
};

/// Tells the receiver the manifest or none, now or when the fetch ends, and answers that fetch if there is one.
/// `forceUpVersion` asks the server whatever is cached. Throws for an empty receiver.
std::shared_ptr<ILoadable> GetManifest(ManifestReceiver receiver, bool forceUpVersion = false);
State GetState();
/// Lets go of it; the next request fetches it again.
void Unload();
bool IsEnabledManifestLogic();

/// The languages that come with the game and then those on the server; none without a manifest.
/// The names of all other bundles are appended to `notLocalizedResult`.
std::optional<std::vector<Language>> GetAvailableInManifes(const engine::Asset<AssetBundleManifest>& manifest,
                                                           std::vector<std::string>* notLocalizedResult = nullptr);
/// Makes those the available languages, if the settings ask for it.
void UpdateAvailableLanguagesList(const engine::Asset<AssetBundleManifest>& manifest);

}  // namespace QEL::AssetBundles::MainManifest
