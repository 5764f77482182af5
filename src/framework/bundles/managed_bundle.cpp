/*
 * Keeps one bundle from the settings in memory while it is wanted, from building its loader to
 * letting the bundle go. The setters reach the loader through PrepareLoader, which reuses an
 * unfinished one, so a receiver added beforehand belongs to the load that follows. A load call
 * then goes through PrepareLoadAction, which hands out the loader to start or answers its
 * receivers from the bundle already held. A result arrives in OnBundleLoaded, which replaces
 * `_bundle`, raises `_eachLoad` and drops the finished loader. InitDependentLogic and TryShow
 * drive the same path from scene changes.
 */
#include "framework/bundles/managed_bundle.h"

#include "framework/bundles/bundle_cache.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/bundles/main_manifest.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/localization/languages.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/store/const_settings.h"

namespace QEL::AssetBundles {

using namespace engine;

namespace {

constexpr QELDebug kChannel = QELDebug::AssetBundles;

}  // namespace

// `_scenes` is filled from `_data`, not from `data`, which has been moved from by then. This
// relies on `_data` being declared before `_scenes`.
ManagedBundle::ManagedBundle(ManagedBundleData data)
    : _data(std::move(data)), _scenes(_data.dependentScenesArray.begin(), _data.dependentScenesArray.end()) {}

float ManagedBundle::Progress() const {
  if (_loader) return _loader->Progress();
  return IsLoaded() ? 1 : 0;
}

// The largest int in the settings stands for endless attempts; any smaller number is a real count.
bool ManagedBundle::IsInfinityAttemptsRestartAfterError() const {
  return _data.allowRestartAfterErrorAttemts == std::numeric_limits<int>::max();
}

// While there is a loader its address decides the name, so a language chosen with SetTargetLang
// shows here before its bundle has arrived. Otherwise a localized entry takes the present
// language.
std::string ManagedBundle::Name() const {
  const std::string& postfix = _data.path.postfix;
  if (_loader) return AssetBundle::NameAt(_loader->BundleUrl());
  if (_data.localized) return Languages::GetLanguageName() + postfix;
  const size_t slash = postfix.rfind('/');
  return slash == std::string::npos ? postfix : postfix.substr(slash);
}

// A bundle in the global version folder has neither platform nor version in its address, so all
// platforms share it.
std::string ManagedBundle::GetURL(Language language) const {
  if (_data.versionFolder == ManagedBundleData::globalVersionFolder) return _data.path.Path(language);
  return _data.path.Path(language, PathInfo::GetPlatformFolderName(), _data.versionFolder);
}

std::string ManagedBundle::ToString() const {
  return GetURL(_data.localized ? Languages::GetLanguage() : Language::None);
}

std::shared_ptr<LoadAssetBundle> ManagedBundle::GetLoader() { return PrepareLoader(); }

ManagedBundle& ManagedBundle::OnNextLoad(BundleReceiver receiver) {
  GetLoader()->OnComplete(std::move(receiver));
  return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
  GetLoader()->SetWaitNetworkReachable(wait);
  return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
  GetLoader()->AllowUpdateApp(allow);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
  GetLoader()->AllowRestartAfterError(attempts);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) {
  GetLoader()->AllowRestartAfterError(allow);
  return *this;
}

ManagedBundle& ManagedBundle::SetHash(Hash128 hash) {
  GetLoader()->SetHash(hash);
  return *this;
}

// Without a manifest this returns before GetLoader, so no loader is made for nothing.
void ManagedBundle::SetHash(const Asset<AssetBundleManifest>& manifest) {
  if (manifest) GetLoader()->SetHashFrom(manifest);
}

// The address goes to PrepareLoader, which gives it to a new loader or redirects the unfinished
// one. The bundle in memory stays until the other language's has loaded.
ManagedBundle& ManagedBundle::SetTargetLang(Language language) {
  PrepareLoader(GetURL(language));
  return *this;
}

// Asks through the loader, and so makes one if needed. The overload with a language and a hash
// asks the cache directly and leaves the entry unchanged.
bool ManagedBundle::IsCached() {
  const bool cached = GetLoader()->IsCached();
  Debug::Log(kChannel, "Cached {}", cached);
  return cached;
}

bool ManagedBundle::IsCached(Language language, Hash128 hash) const {
  const bool cached = BundleCache::IsCached(GetURL(language), hash);
  Debug::Log(kChannel, "Cached {}", cached);
  return cached;
}

// Does not go through GetLoader: with no loader there is no receiver to remove.
ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const BundleReceiver& receiver) {
  if (_loader) _loader->RemoveReceiver(receiver);
  return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(BundleReceiver receiver) {
  _eachLoad.Add(std::move(receiver));
  return *this;
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
  Debug::Log(kChannel, "State: {}", GetLoader()->IsDone());
  if (const auto loader = PrepareLoadAction()) {
    Debug::Log(kChannel, "Init load for next scene bundle: {}", Name());
    loader->LoadForNextScene();
  }
  return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
  if (const auto loader = PrepareLoadAction()) {
    Debug::Log(kChannel, "Init Async load bundle: {}", Name());
    loader->LoadAsync();
  }
  return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
  if (const auto loader = PrepareLoadAction()) {
    Debug::Log(kChannel, "Init Zero scene load bundle: {}", Name());
    loader->LoadOnZeroScene();
  }
  return *this;
}

void ManagedBundle::Unload() {
  if (_bundle && _data.dependentAllScenes) {
    Debug::Error(
        kChannel,
        "{} is dependent all scenes but you call unload Bundle. You must Load again for use Assets from Bundle",
        _bundle->Name());
  }
  // Only the bundle in memory goes. A load under way continues and will bring a bundle back when
  // it ends.
  Forget();
}

void ManagedBundle::Reload() {
  if (!_bundle) return;
  // The bundle has to go first, or PrepareLoadAction would find it under the same name and start
  // nothing.
  Forget();
  LoadForNextScene();
}

void ManagedBundle::AbortLoad() {
  // The member is cleared before Dispose runs, so the entry no longer refers to a loader that is
  // being shut down.
  if (const auto loader = std::exchange(_loader, nullptr)) loader->Dispose();
}

void ManagedBundle::Dispose() {
  // Unload leaves a running load alone, so the loader is stopped as well; otherwise its result
  // could fill `_bundle` again.
  AbortLoad();
  Unload();
}

// Needs an owning `std::shared_ptr` already, because of shared_from_this, so it cannot be called
// from the constructor.
void ManagedBundle::InitDependentLogic() {
  SceneLoaderBase::AddOffer(shared_from_this());  // which takes it only if it lists scenes
  // The transition to the target scene may already be under way, so a bundle needed there is
  // requested at once instead of waiting for TryShow.
  if (_data.dependentAllScenes || _scenes.contains(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
}

bool ManagedBundle::IsNeedPrepareLoad() {
  if (_data.dependentAllScenes || !_data.awakePrepare || IsLoaded()) return false;
  // One that would be freed again at the next scene only has to reach the cache.
  return !_data.unloadOnOtherScenes || _scenes.empty() || !IsCached();
}

OfferReply ManagedBundle::TryShow(const std::string& currentScene, const std::string& targetScene) {
  Debug::Log(kChannel, "Check '{}'bundle dependencies for scene {}", Name(), targetScene);
  // Going to the same scene again changes no need, so the bundle is neither loaded nor freed.
  if (currentScene == targetScene) return OfferReply::Skipped;
  const bool needed = _scenes.contains(targetScene);
  if (needed && !IsLoaded()) LoadForNextScene();
  if (!needed && _data.unloadOnOtherScenes) Unload();
  // The reply is Skipped on both paths: the entry uses the offer only to learn of the scene
  // change.
  return OfferReply::Skipped;
}

std::shared_ptr<LoadAssetBundle> ManagedBundle::PrepareLoader(const std::string& address) {
  // A finished loader is replaced, while an unfinished one is kept, so pointers handed out by
  // GetLoader still refer to the coming load.
  if (!_loader || _loader->HasFinished()) {
    _loader = std::make_shared<LoadAssetBundle>(address.empty() ? ToString() : address);
    SetLoaderVersion();
  } else if (!address.empty()) {
    _loader->SetURL(address);
    // The version belongs to the address, so it is set again whenever the address changes.
    SetLoaderVersion();
  }
  _loader->AllowRestartAfterError(_data.allowRestartAfterErrorAttemts);
  return _loader;
}

void ManagedBundle::SetLoaderVersion() {
  if (BundlesManager::UsesManifestFor(ManifestLogic::CheckHashVersion)) {
    // The manifest may come at once or only when its fetch ends, so the hash can still be unset
    // when this returns.
    MainManifest::GetManifest({_loader.get(), &LoadAssetBundle::SetHashFrom});
  } else if (_data.versionFolder == ManagedBundleData::globalVersionFolder) {
    _loader->SetGlobalVersion();
  } else {
    _loader->SetVersion(ConstSettings::GetVersionNumber(_data.versionFolder));
  }
}

std::shared_ptr<LoadAssetBundle> ManagedBundle::PrepareLoadAction() {
  // Names are compared because the loader may aim at another language: with one language's bundle
  // in memory and SetTargetLang called for a second, the names differ and the load goes ahead.
  if (!_bundle || _bundle->Name() != Name()) {
    const auto loader = GetLoader();
    loader->OnComplete({this, &ManagedBundle::OnBundleLoaded});
    return loader;
  }
  Debug::Log(kChannel, "Already loaded bundle: {}", Name());
  // The loader has no more to do; were it kept, the progress would stay at 0.
  if (const auto loader = std::exchange(_loader, nullptr); loader && !loader->HasFinished()) {
    loader->CallLoadDoneEvent(_bundle);
    loader->Dispose();
  }
  return nullptr;
}

// The bundle is a copy of its own, since a receiver may forget the one that it was given.
void ManagedBundle::OnBundleLoaded(Asset<AssetBundle> bundle) {  // NOLINT(performance-unnecessary-value-param)
  // After a failed load the bundle held before, if there is one, stays in use.
  if (!bundle) return Debug::Log(kChannel, "OnBundleLoaded is Null");
  Forget();
  // Set before the event is raised, so receivers already find the entry loaded.
  _bundle = bundle;
  _eachLoad.Invoke(bundle);
  if (_loader && _loader->HasFinished()) _loader = nullptr;  // unless a receiver has asked for the next load
  Debug::Log(kChannel, "Loaded in memory {}", bundle->Name());
}

void ManagedBundle::Forget() {
  if (const auto bundle = std::exchange(_bundle, nullptr)) {
    Debug::Log(kChannel, "Unload from memory {}", bundle->Name());
  }
}

}  // namespace QEL::AssetBundles
