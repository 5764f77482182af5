/*
 * Fetches the main manifest, remembers the outcome and reads from it which languages exist.
 * GetManifest answers from the remembered state, joins a load under way or starts one through
 * Fetch; BufferManifest then records the result for later callers. Two stored preferences, a time
 * and a cache version, decide whether a fetch may use the cached copy or must download anew. The
 * shared Known record holds the state, so the order in which it is read and changed matters.
 */
#include "framework/bundles/main_manifest.h"

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/bundles/load_manifest_bundle.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"

namespace QEL::AssetBundles::MainManifest {

using namespace engine;

namespace {

constexpr char kTimeCheckManifestPref[] = "MainManifestLastTime";
constexpr char kLastManifestCachePref[] = "MainManifestCacheVersion";
/// The cache version goes round after so many.
constexpr int kCacheVersions = 15;

struct Known {
  Asset<AssetBundleManifest> instance;
  State state = State::Empty;
  std::shared_ptr<LoadManifestBundle> loader;
};

void BufferManifest(Asset<AssetBundleManifest> manifest) {
  const State state = manifest ? State::Loaded : State::NotFound;
  // The record is replaced whole, which also lets go of the finished loader.
  Global<Known>() = {.instance = std::move(manifest), .state = state};
}

/// Moves on when the manifest is due; the cache then does not know it, and it is downloaded.
int NextCacheVersion(bool forced) {
  const int version = Preferences::GetInt(kLastManifestCachePref) % kCacheVersions;
  const int days = BundlesManager::Settings()->update_manifest_delay;
  // Only an Empty state lets age count. A manifest that was loaded and then unloaded is fetched
  // again under its present version.
  const bool due = GetState() == State::Empty && (days <= 0 || Utils::HasTimePassed(kTimeCheckManifestPref, days));
  // Offline the version stays, so a cached copy can still be found. With 3 stored, a fetch that is
  // not due uses 3 again, while a due or forced one online stores and uses 4.
  if (!Device::IsOnline() || !(forced || due)) return version;

  Preferences::SetInt(kLastManifestCachePref, version + 1);
  if (days > 0) Utils::SetCurrentTimeToPref(kTimeCheckManifestPref);
  return version + 1;
}

std::shared_ptr<ILoadable> Fetch(ManifestReceiver receiver, bool forced) {
  // This must come before the state is set to Empty below, because NextCacheVersion reads the
  // state to tell whether the manifest is due.
  const auto cacheVersion = static_cast<uint32_t>(NextCacheVersion(forced));
  const auto loader = std::make_shared<LoadManifestBundle>();
  Global<Known>().state = State::Empty;
  Global<Known>().loader = loader;
  // BufferManifest is added first, so that the state is recorded when the caller's receiver asks
  // for it. The cache version is multiplied in: with a global version of 5, cache version 3 gives
  // 5 * 4 = 20 and the next gives 25, which counts as another version. Adding one keeps cache
  // version 0 from making the product zero, which would mean no version.
  loader->OnComplete(&BufferManifest)
      .OnComplete(std::move(receiver))
      .SetVersion(QELSettings::Settings().GlobalAssetsVersion() * (cacheVersion + 1))
      .SetWaitNetworkReachable(BundlesManager::Settings()->wait_network_for_sounds)
      .LoadOnZeroScene();
  return loader;
}

std::optional<Language> LanguageOf(std::string_view bundleName) {
  const size_t postfix = BundlesManager::GetBundle(BundlesManager::localizedBundle).Data().path.postfix.size();
  if (bundleName.size() < postfix) return std::nullopt;
  // The postfix is cut off by its length: with ".locale", seven characters, "english.locale"
  // leaves "english" to be parsed.
  const std::optional<Language> language = ParseEnum<Language>(bundleName.substr(0, bundleName.size() - postfix));
  // None is turned into no language, so a bundle of that name is not listed as one.
  return language == Language::None ? std::nullopt : language;
}

}  // namespace

std::shared_ptr<ILoadable> GetManifest(ManifestReceiver receiver, bool forceUpVersion) {
  if (!receiver) throw std::invalid_argument("result_call cannot be empty");
  Known& known = Global<Known>();
  // A failed fetch is remembered too, and is not tried again until a call forces it or Unload
  // changes the state. The receiver is then told within this call, and there is no loader to
  // return.
  if (!forceUpVersion && (known.state == State::Loaded || known.state == State::NotFound)) {
    receiver(known.instance);
    return nullptr;
  }
  // A forced call also joins a load under way rather than starting a second one.
  if (known.loader && !known.loader->IsDone()) {
    known.loader->OnComplete(std::move(receiver));
    return known.loader;
  }
  if (IsEnabledManifestLogic()) return Fetch(std::move(receiver), forceUpVersion);

  known.state = State::NotFound;
  receiver(nullptr);
  return nullptr;
}

State GetState() { return Global<Known>().state; }

void Unload() {
  Global<Known>().instance = nullptr;
  // Unloaded differs from Empty: both make the next request fetch, but only Empty lets the
  // manifest's age force a download.
  Global<Known>().state = State::Unloaded;
}

bool IsEnabledManifestLogic() {
  // Disabled is a flag of its own, so it wins over others set beside it: 5 is Disabled with
  // CheckHashVersion and counts as off, while CheckAll, 6, counts as on.
  return BundlesManager::Settings() && !BundlesManager::UsesManifestFor(ManifestLogic::Disabled);
}

std::optional<std::vector<Language>> GetAvailableInManifes(const Asset<AssetBundleManifest>& manifest,
                                                           std::vector<std::string>* notLocalizedResult) {
  if (!manifest) {
    if (Device::IsDevelopmentBuild()) {
      Debug::Warning(QELDebug::AssetBundles,
                     "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
                     "Asset Bundle with main Manifest must be placed: {}",
                     LoadManifestBundle::GetMainManifestURL());
    }
    // No value means that the languages are unknown, which the caller must tell apart from a list
    // and so leaves the present one alone.
    return std::nullopt;
  }

  // The languages stored locally need no bundle, so they start the list; those from the manifest
  // follow, without duplicates.
  std::vector<Language> languages = QELSettings::Settings().localized_local_storage;
  for (const std::string& name : manifest->BundleNames()) {
    const std::optional<Language> language = LanguageOf(name);
    if (language && std::ranges::count(languages, *language) == 0) languages.push_back(*language);
    if (!language && notLocalizedResult) notLocalizedResult->push_back(name);
  }
  return languages;
}

void UpdateAvailableLanguagesList(const Asset<AssetBundleManifest>& manifest) {
  if (!manifest || !BundlesManager::UsesManifestFor(ManifestLogic::CheckLanguages)) return;
  if (const auto languages = GetAvailableInManifes(manifest)) QELSettings::SetAvailableLanguages(*languages);
}

}  // namespace QEL::AssetBundles::MainManifest
