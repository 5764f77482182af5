/*
 * Chooses the language whose voices are loaded, downloads them and buffers their clips, beside the
 * sounds that all languages share. Construction asks for the main manifest; its answer, even an
 * empty one, starts the shared sounds and then the first language. From there InitLanguage picks a
 * target, DownloadTarget requests its bundle, and the clips are read in the background before the
 * language counts as ready. The target and the loaded language differ while a download is on its
 * way, and FallBack brings them together again when it fails.
 */
#include "framework/bundles/localization_bundles.h"

#include "framework/bundles/bundles_manager.h"
#include "framework/bundles/main_manifest.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace QEL::AssetBundles {

using namespace engine;

namespace {

using Clips = LoadAudioAsync::Clips;

constexpr QELDebug kChannel = QELDebug::Localization;

ManagedBundle& Voices() { return BundlesManager::GetBundle(BundlesManager::localizedBundle); }

bool HasManifest() { return MainManifest::GetState() == MainManifest::State::Loaded; }

void ReportMissingSounds(const Asset<AssetBundle>& bundle) {
  if (!bundle) Debug::Error(kChannel, "InitNonLanguage failure - AssetBundle is null!");
}

}  // namespace

LocalizationBundles::LocalizationBundles() {
  MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest});
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
  return language == Language::None ? "" : Voices().Data().path.Path(language);
}

void LocalizationBundles::InitLanguage(Language requiredLang) {
  if (requiredLang == _targetLang) return;
  // All languages share the one voices entry, so the load for the former target must stop before
  // the entry is given another.
  if (_targetLang != Language::None) Voices().AbortLoad();

  // Without a manifest nothing is known of the server, so any language is tried and a failed
  // download leads to FallBack.
  if (HasManifest() && !Languages::IsAvailable(requiredLang)) {
    if (_loadedLang != Language::None) return SetTarget(_loadedLang);
    const Language main = Languages::GetMainLanguage();
    // The main language has nothing further to give way to, so the request ends here with the
    // target unchanged.
    if (requiredLang == main) {
      return Debug::Error(kChannel, "Initialization language are skipped because {} bundles not found.",
                          EnumName(main));
    }
    requiredLang = main;
  }
  SetTarget(requiredLang);
  // They are equal when the player goes back to the loaded language during a download; its clips
  // are still buffered, so nothing is fetched.
  if (_targetLang != _loadedLang) DownloadTarget();
}

Language LocalizationBundles::GetLoadedLang() const {
  // Before a first target is set, the detected language stands in.
  return _targetLang != Language::None ? _targetLang : Languages::DetectLanguage();
}

void LocalizationBundles::LanguageBundleFreeMemory() {
  _languageSounds.Clear();
  Voices().Unload();
  _loadedLang = Language::None;
}

void LocalizationBundles::InitMainManifest(const Asset<AssetBundleManifest>& manifest) {
  BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)
      .OnEachLoad({this, &LocalizationBundles::InitNonLanguage})
      .OnNextLoad(&ReportMissingSounds)
      .WaitNetworkReachable(BundlesManager::Settings()->wait_network_for_sounds)
      .LoadOnZeroScene();
  // The list must be updated before InitLanguage, which checks the wanted language against it.
  MainManifest::UpdateAvailableLanguagesList(manifest);
  InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitNonLanguage(Asset<AssetBundle> bundle) {
  LoadAudioAsync::Load(std::move(bundle), {this, [this](const Clips& clips) { BufferClips(clips, false); }});
}

void LocalizationBundles::SetTarget(Language language) {
  // The target is stored before the event, since a listener may ask IsLanguageReady, which
  // compares it with the loaded language.
  _targetLang = language;
  _onTargetChanged.Invoke(language);
}

void LocalizationBundles::DownloadTarget() {
  // Only a bundle that must be there shows by its absence that the game is too old.
  const bool mustExist = HasManifest() || _targetLang == Languages::GetMainLanguage();
  Voices()
      .SetTargetLang(_targetLang)
      .OnNextLoad({this, &LocalizationBundles::OnLanguageBundle})
      .AllowUpdateApp(mustExist)
      .WaitNetworkReachable(BundlesManager::Settings()->wait_network_for_sounds)
      .LoadOnZeroScene();
}

void LocalizationBundles::OnLanguageBundle(Asset<AssetBundle> bundle) {
  if (!bundle) return FallBack();
  // The language is captured now, because the target may have changed by the time the clips are
  // read.
  const auto receive = [this, language = _targetLang](const Clips& clips) { OnLanguageClips(language, clips); };
  LoadAudioAsync::Load(std::move(bundle), {this, receive});
}

void LocalizationBundles::OnLanguageClips(Language language, const Clips& clips) {
  if (language != _targetLang) return;  // the player chose again while they were read
  BufferClips(clips, true);
  SetReadyLanguage(language, true);
}

void LocalizationBundles::FallBack() {
  if (BundlesManager::Settings()->debug_mode) Debug::Warning(kChannel, "InitLanguage failure - AssetBundle is null!");
  const Language main = Languages::GetMainLanguage();
  // Three cases: a loaded language becomes the target again; a failed main language is declared
  // ready without voices; any other gives way to the main one.
  if (_loadedLang != Language::None) {
    SetTarget(_loadedLang);
  } else if (_targetLang == main) {
    SetReadyLanguage(main, false);
  } else {
    // With no target InitLanguage skips AbortLoad, as the load that led here has already ended.
    _targetLang = Language::None;
    InitLanguage(main);
  }
}

void LocalizationBundles::BufferClips(const Clips& clips, bool localized) {
  // An empty bundle leaves the sounds buffered earlier in place.
  if (clips.empty()) {
    return Debug::Error(kChannel, "{} AssetBundle have no AudioClips", localized ? "Localized" : "Non-Localized");
  }
  (localized ? _languageSounds : _nonlanguageSounds).Clear();
  for (const Asset<SoundClip>& clip : clips) AddSound(clip, localized);
}

void LocalizationBundlesStorage::Init() {
  AwakeStatic::Done();
  if (!QELSettings::Settings().asset_bundle_storage_enabled) return;
  LocalizationManager::Initialize(std::make_unique<LocalizationBundles>());
}

}  // namespace QEL::AssetBundles
