#pragma once

#include "framework/bundles/load_audio_async.h"
#include "framework/localization/localization_storage.h"

namespace QEL::AssetBundles {

/// The storage whose sounds come in bundles: one for each language, and one that all share. A language that cannot be
/// had gives way to the one that is loaded, or else to the main language, if need be without voices.
class LocalizationBundles final : public Localization::LocalizationStorage {
 public:
  /// Asks for the main manifest, and then for the shared sounds and the player's language.
  LocalizationBundles();

  /// The address of a language's bundle; empty for none.
  static std::string GetLangBundlePath(Language language);

  void InitLanguage() override {}
  /// Stops the download of any other language.
  void InitLanguage(Language requiredLang) override;
  /// The language asked for last, even while it is on its way.
  Language GetLoadedLang() const override;
  bool IsLanguageReady() const override { return _loadedLang != Language::None && _targetLang == _loadedLang; }

  /// Raised with the language that is now being loaded, or to which it has gone back.
  SafeEvent<Language>& OnTargetChanged() { return _onTargetChanged; }
  /// Lets go of the voices and their bundle.
  void LanguageBundleFreeMemory();

 private:
  void InitMainManifest(const engine::Asset<AssetBundleManifest>& manifest);
  void InitNonLanguage(engine::Asset<AssetBundle> bundle);
  void SetTarget(Language language);
  void DownloadTarget();
  void OnLanguageBundle(engine::Asset<AssetBundle> bundle);
  void OnLanguageClips(Language language, const LoadAudioAsync::Clips& clips);
  void FallBack();
  void BufferClips(const LoadAudioAsync::Clips& clips, bool localized);

  SafeEvent<Language> _onTargetChanged;
  Language _targetLang = Language::None;
};

namespace LocalizationBundlesStorage {

/// A gated start-up hook: it installs a `LocalizationBundles` when bundle storage is on.
void Init();

}  // namespace LocalizationBundlesStorage

}  // namespace QEL::AssetBundles
