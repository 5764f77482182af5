/*
 * Configures, runs and answers the load of one bundle. The chained setters choose version, retries
 * and waiting; GetInstruction then steps a BundleFetch once a frame and hands its result to the
 * receivers, while Load opens a local file within the call. A reset makes the loader ready to
 * start again with the same receivers, and the counter it raises tells a routine still running
 * that its result is no longer wanted.
 */
#include "framework/bundles/load_asset_bundle.h"

#include "framework/bundles/bundle_cache.h"
#include "framework/bundles/bundle_fetch.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/scenes/network_reachability_handler.h"
#include "framework/ui/warning_panel.h"

namespace QEL::AssetBundles {

using namespace engine;

LoadAssetBundle& LoadAssetBundle::OnComplete(BundleReceiver receiver) {
  _onLoadDone.Add(std::move(receiver));
  return *this;
}

LoadAssetBundle& LoadAssetBundle::RemoveReceiver(const BundleReceiver& receiver) {
  _onLoadDone.Remove(receiver);
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetHash(Hash128 hash) {
  _bundleHash = hash;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
  return SetVersion(QELSettings::Settings().GlobalAssetsVersion());
}

void LoadAssetBundle::SetHashFrom(const Asset<AssetBundleManifest>& manifest) {
  // Without a manifest the hash set earlier stays.
  if (manifest) SetHash(manifest->HashOf(AssetBundle::NameAt(_identifier)));
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
  _allowWaitConnection = wait;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
  _allowUpdateAppDialogue = allow;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
  _allowedAttempts = attempts;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::Reset() {
  _isDone = _loadPrepared = _answered = false;
  _progress = 0;
  _contentLength = 0;
  ++_resets;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetURL(std::string bundleUrl) {
  _identifier = std::move(bundleUrl);
  return Reset();
}

bool LoadAssetBundle::IsCached() const { return BundleCache::IsCached(_identifier, _bundleHash); }

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
  BundleCache::ClearAllCachedVersions(_identifier);
  return *this;
}

Asset<AssetBundle> LoadAssetBundle::Load() {
  const auto self = shared_from_this();  // a receiver may let go of this
  Asset<AssetBundle> bundle;
  Debug::Guard(QELDebug::AssetBundles, "Load",
               [&] { bundle = AssetBundle::Open(_identifier, ReadWholeFile(_identifier)); });
  // Both flags are set before the receivers run, so one that asks HasStarted or HasFinished
  // already gets true.
  _loadPrepared = _answered = true;
  CallLoadDoneEvent(bundle);
  Dispose();
  return bundle;
}

void LoadAssetBundle::HandleWaitServerConnection(bool show) {
  // At most one panel is up: asking twice to show it, or twice to hide it, changes nothing.
  if (show && !_serverPanel) {
    _serverPanel = WarningPanel::Show(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), true, true);
  } else if (!show && _serverPanel) {
    std::exchange(_serverPanel, nullptr)->HideMessage();
  }
}

void LoadAssetBundle::Dispose() {
  LoadableObject::Dispose();
  _onLoadDone.Clear();
}

Routine LoadAssetBundle::GetInstruction() {
  // A zero hash means that no version was chosen, so the global one fills in.
  if (_bundleHash.IsZero()) SetGlobalVersion();
  // The count is copied at the start. If it was 2 and a reset makes it 3, this routine stops
  // stepping and drops its result, even if the loader has been started again by then.
  const auto isWanted = [this, resets = _resets] { return !_isDone && _resets == resets; };

  BundleFetch fetch(*this);
  while (isWanted() && fetch.Step()) co_await NextFrame();
  fetch.Stop();
  if (isWanted()) OnLoadDoneReturn(fetch.Result());

  // The end of this routine marks the loader as done, which must wait if it has been started anew meanwhile.
  co_await Until([this] { return HasFinished() || !HasStarted(); });
}

void LoadAssetBundle::OnLoadDoneReturn(const Asset<AssetBundle>& bundle) {
  // This comes before the receivers are told: set afterwards, it would mark as answered a loader
  // that one of them has just reset.
  _answered = true;
  if (_onLoadDone) {
    _onLoadDone.Invoke(bundle);
  } else if (bundle) {
    Debug::Error(QELDebug::AssetBundles,
                 "Load '{}' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is "
                 "strongly recommended to manage the downloaded AssetBundles for free resources.",
                 bundle->Name());
  }
}

}  // namespace QEL::AssetBundles
