#pragma once

#include "framework/bundles/asset_bundle.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/loadable_object.h"

namespace QEL {
class WarningPanel;
}

namespace QEL::AssetBundles {

/// Fetches one bundle from the cache, the server or a local file, and hands it to its receivers; on failure, none.
/// Make one with `std::make_shared`.
class LoadAssetBundle : public LoadableObject {
 public:
  static constexpr int kDefaultAttempts = 3;

  /// Anything but an https address is a local file.
  explicit LoadAssetBundle(std::string bundleUrl) : LoadableObject(std::move(bundleUrl)) {}

  const std::string& BundleUrl() const { return _identifier; }
  Hash128 BundleHash() const { return _bundleHash; }

  /// Adds a receiver, once.
  LoadAssetBundle& OnComplete(BundleReceiver receiver);
  LoadAssetBundle& RemoveReceiver(const BundleReceiver& receiver);

  /// The version under which it is cached; without one, the settings' global version.
  LoadAssetBundle& SetHash(Hash128 hash);
  LoadAssetBundle& SetVersion(uint32_t version) { return SetHash(Hash128::OfNumber(version)); }
  LoadAssetBundle& SetGlobalVersion();
  /// Takes the hash that the manifest lists for it, if there is a manifest.
  void SetHashFrom(const engine::Asset<AssetBundleManifest>& manifest);
  /// Whether to wait for a network rather than give up at once.
  LoadAssetBundle& SetWaitNetworkReachable(bool wait);
  /// Whether a bundle that is not on the server makes a phone ask for the game to be updated.
  LoadAssetBundle& AllowUpdateApp(bool allow);
  LoadAssetBundle& AllowRestartAfterError(int attempts);
  LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? kDefaultAttempts : 0); }

  /// Lets it be started again, with its receivers. A load that is under way is dropped.
  LoadAssetBundle& Reset();
  LoadAssetBundle& SetURL(std::string bundleUrl);

  bool IsCached() const;
  LoadAssetBundle& ClearAllCachedVersions();

  /// Opens the local file within this call, tells the receivers and is done.
  engine::Asset<AssetBundle> Load();
  /// Tells the receivers, and lets go of them.
  void CallLoadDoneEvent(engine::Asset<AssetBundle> bundle) { _onLoadDone.InvokeAndClear(std::move(bundle)); }
  /// Shows or hides a panel that asks the player to wait for the connection.
  void HandleWaitServerConnection(bool show = true);

  bool HasStarted() const { return _loadPrepared; }
  /// Whether a new receiver would come too late. Unlike `IsDone`, this holds already while the receivers are told.
  bool HasFinished() const { return _isDone || _answered; }
  float Progress() const override { return _isDone ? 1 : _progress; }
  /// Stops it without telling the receivers.
  void Dispose() override;

 private:
  friend class BundleFetch;

  engine::Routine GetInstruction() override;
  void OnLoadDoneReturn(const engine::Asset<AssetBundle>& bundle);

  Hash128 _bundleHash;
  SafeEvent<engine::Asset<AssetBundle>> _onLoadDone;
  bool _allowWaitConnection = true;
  bool _allowUpdateAppDialogue = true;
  int _allowedAttempts = kDefaultAttempts;
  std::string _lastError;
  float _progress = 0;
  bool _answered = false;
  /// Counts the resets, by which a load knows that it is no longer wanted.
  int _resets = 0;
  engine::Ref<WarningPanel> _serverPanel;
};

}  // namespace QEL::AssetBundles
