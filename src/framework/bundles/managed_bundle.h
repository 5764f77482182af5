#pragma once

#include "framework/bundles/bundles_settings.h"
#include "framework/bundles/load_asset_bundle.h"

namespace QEL::AssetBundles {

/// One entry of the bundle settings, with at most one loader and one bundle in memory. As a scene offer it loads itself
/// for the scenes that need it and frees itself for the others. It is held by `std::shared_ptr`.
class ManagedBundle final : public engine::Owner,
                            public ISceneOffer,
                            public std::enable_shared_from_this<ManagedBundle> {
 public:
  explicit ManagedBundle(ManagedBundleData data);

  const ManagedBundleData& Data() const { return _data; }
  bool IsLoaded() const { return _bundle != nullptr; }
  const engine::Asset<AssetBundle>& LoadedBundle() const { return _bundle; }
  /// The loader's; without one, 1 when it is loaded and otherwise 0.
  float Progress() const;
  bool IsInfinityAttemptsRestartAfterError() const;
  std::string Name() const;
  std::string GetURL(Language language = Language::None) const;
  /// Its address, for the present language if it has one for each.
  std::string ToString() const;

  // These act on the loader of the next load. One is made if there is none or the last has finished.

  std::shared_ptr<LoadAssetBundle> GetLoader();
  /// The receiver is told once, when that load ends.
  ManagedBundle& OnNextLoad(BundleReceiver receiver);
  ManagedBundle& OnComplete(BundleReceiver receiver) { return OnNextLoad(std::move(receiver)); }
  ManagedBundle& WaitNetworkReachable(bool wait);
  ManagedBundle& AllowUpdateApp(bool allow);
  /// Holds only until the loader is next used, when the settings' count returns.
  ManagedBundle& AllowRestartAfterError(int attempts);
  ManagedBundle& AllowRestartAfterError(bool allow);
  Hash128 GetHash() { return GetLoader()->BundleHash(); }
  ManagedBundle& SetHash(Hash128 hash);
  /// Takes the hash that the manifest lists, if there is a manifest.
  void SetHash(const engine::Asset<AssetBundleManifest>& manifest);
  ManagedBundle& SetTargetLang(Language language);
  bool IsCached();

  bool IsCached(Language language, Hash128 hash) const;
  ManagedBundle& UnsubscribeNextLoad(const BundleReceiver& receiver);
  ManagedBundle& Unsubscripted(const BundleReceiver& receiver) { return UnsubscribeNextLoad(receiver); }
  /// The receiver is told each time a bundle of this entry comes into memory.
  ManagedBundle& OnEachLoad(BundleReceiver receiver);

  // As those of `LoadableObject`. When the bundle is in memory already, the receivers are told at once.

  ManagedBundle& LoadForNextScene();
  ManagedBundle& LoadAsync();
  ManagedBundle& LoadOnZeroScene();

  /// Looks in the bundle in memory; see `AssetBundle::LoadAsset`.
  template <class T>
  bool TryLoadAsset(std::string_view name, engine::Asset<T>& asset) const {
    asset = _bundle ? _bundle->LoadAsset<T>(name) : nullptr;
    return asset != nullptr;
  }

  /// Lets go of the bundle. What was loaded from it stays with those who hold it.
  void Unload();
  /// Lets go of the bundle, if it is in memory, and has the next transition load it again.
  void Reload();
  /// Stops the load without telling its receivers.
  void AbortLoad();
  void Dispose();

  /// Begins to follow the scenes that need it.
  void InitDependentLogic();
  /// Whether it should be fetched ahead of time.
  bool IsNeedPrepareLoad();

  bool IsEmpty() const override { return _data.dependentAllScenes || _scenes.empty(); }
  bool IsValid() const override { return true; }
  int Priority() const override { return 500; }
  OfferReply TryShow(const std::string& currentScene, const std::string& targetScene) override;
  const SceneNames& ScenesList() const override { return _scenes; }
  std::string OfferScene() const override { return Name(); }

  bool operator==(const ManagedBundle& other) const { return _data.path == other._data.path; }

 private:
  std::shared_ptr<LoadAssetBundle> PrepareLoader(const std::string& address = "");
  void SetLoaderVersion();
  /// The loader to start; none when the bundle is in memory already.
  std::shared_ptr<LoadAssetBundle> PrepareLoadAction();
  void OnBundleLoaded(engine::Asset<AssetBundle> bundle);
  void Forget();

  const ManagedBundleData _data;
  const SceneNames _scenes;
  engine::Asset<AssetBundle> _bundle;
  std::shared_ptr<LoadAssetBundle> _loader;
  SafeEvent<engine::Asset<AssetBundle>> _eachLoad;
};

}  // namespace QEL::AssetBundles
