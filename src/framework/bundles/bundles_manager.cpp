/*
 * Builds one list of managed bundles from the settings on first use and drives their loading. At
 * start-up the entries wait until the main manifest request is answered, then attach to their
 * scenes. When the zero scene is left, a chain of loads goes through the entries that need
 * preparing, one at a time. The remaining calls find an entry and pass the work to it, or reload
 * everything.
 */
#include "framework/bundles/bundles_manager.h"

#include "engine/scene/stage.h"
#include "framework/bundles/main_manifest.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL::AssetBundles::BundlesManager {

using namespace engine;

namespace {

struct State {
  std::optional<BundlesSettingsData> settings;
  std::vector<std::shared_ptr<ManagedBundle>> bundles;
  /// The next entry that the ahead-of-time chain looks at.
  int prepareNowIndex = 0;

  State() {
    if (!QELSettings::Settings().asset_bundle_storage_enabled) return;
    // The defaults go in first, so they stand when no record is found.
    settings = BundlesSettingsData();
    Guarded("Reading the bundles' settings", [this] {
      if (const auto authored = Resources::Find<BundlesSettingsData>("AssetBundlesSettings")) settings = *authored;
    });
    Debug::SetEnabled(QELDebug::AssetBundles, settings->debug_mode);
    for (const ManagedBundleData& entry : settings->bundles) bundles.push_back(std::make_shared<ManagedBundle>(entry));
  }
};

// It is its own receiver: each answered load calls it again. With three entries of which 0 and 2
// need preparing, the first call loads 0, the second passes over 1 and loads 2, and the third
// finds the index at 3 and ends.
void PrepareNext() {
  int& next = Global<State>().prepareNowIndex;
  while (next < CountBundles()) {
    // The index moves on before the load starts, so a receiver told within LoadAsync goes on to
    // the next entry instead of asking for this one again.
    const int index = next++;
    if (GetBundle(index).IsNeedPrepareLoad()) return LoadAsync(index, &PrepareNext);
  }
}

void ZeroSceneUnload(std::string_view leftScene, std::string_view /*openedScene*/) {
  if (leftScene != SceneManagement::zero_scene) return;
  Stage::OnActiveSceneChanged().Remove(&ZeroSceneUnload);
  PrepareNext();
}

void PrepareLoaders() {
  for (const auto& bundle : Global<State>().bundles) bundle->InitDependentLogic();
  Stage::OnActiveSceneChanged().Add(&ZeroSceneUnload);
}

}  // namespace

const BundlesSettingsData* Settings() {
  const std::optional<BundlesSettingsData>& settings = Global<State>().settings;
  return settings ? &*settings : nullptr;
}

bool UsesManifestFor(ManifestLogic flags) { return Settings() && HasState(Settings()->manifest_state, flags); }

int CountBundles() { return static_cast<int>(Global<State>().bundles.size()); }

ManagedBundle& GetBundle(int index) {
  if (index < 0 || index >= CountBundles()) throw std::out_of_range(fmt::format("there is no bundle {}", index));
  return *Global<State>().bundles[index];
}

Ref<ManagedBundle> GetBundle(std::string_view postfix) {
  for (const auto& bundle : Global<State>().bundles) {
    if (bundle->Data().path.postfix == postfix) return *bundle;
  }
  return nullptr;
}

void LoadForNextScene(int index, BundleReceiver receiver) {
  GetBundle(index).OnNextLoad(std::move(receiver)).LoadForNextScene();
}

void LoadAsync(int index, BundleReceiver receiver) { GetBundle(index).OnNextLoad(std::move(receiver)).LoadAsync(); }

void UpdateAndReloadAllBundles() {
  // The second request joins the loader of the first or gets its answer. The language list is
  // asked for first so that it is up to date when the scene opens again; without a manifest
  // nothing is reloaded.
  MainManifest::GetManifest(&MainManifest::UpdateAvailableLanguagesList, true);
  MainManifest::GetManifest([](const Asset<AssetBundleManifest>& manifest) {
    if (manifest) ReloadAllBundlesAndScene();
  });
}

void ReloadAllBundlesAndScene() {
  for (const auto& bundle : Global<State>().bundles) bundle->Reload();
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void AddReloadBundlesToHiddenMenu(Ref<Object> panel) {
  CanvasConstructor::AddButton(panel, "Update bundles", &UpdateAndReloadAllBundles);
}

void StaticAwake() {
  AwakeStatic::Done();
  if (QELSettings::AllowedAssetBundles()) MainManifest::GetManifest(&PrepareLoaders);
}

}  // namespace QEL::AssetBundles::BundlesManager
