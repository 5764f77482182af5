/*
 * Looks up clips in two tables, per language and shared, and announces each language that a
 * subclass has made ready.
 */
#include "framework/localization/localization_storage.h"

#include "engine/engine.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace QEL::Localization {

using namespace engine;

namespace {

// Global is addressed by type, so a type of its own keeps this event apart from other language
// events.
struct LanguageLoaded : SafeEvent<Language> {};

}  // namespace

SafeEvent<Language>& LocalizationStorage::OnLanguageLoaded() { return Global<LanguageLoaded>(); }

Language LocalizationStorage::GetLoadedLang() const {
  return _loadedLang != Language::None ? _loadedLang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Asset<SoundClip>& clip) {
  clip = _languageSounds.Find(name);
  return clip != nullptr;
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Asset<SoundClip>& clip) {
  clip = _nonlanguageSounds.Find(name);
  // With no shared clips at all, this true keeps GetSound from logging an error for the missing
  // clip.
  return clip || _nonlanguageSounds.IsEmpty();
}

void LocalizationStorage::AddSound(const Asset<SoundClip>& clip, bool multilanguage) {
  (multilanguage ? _languageSounds : _nonlanguageSounds).Add(clip);
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  // Set first, so that listeners who ask for the loaded language get the new one. The texts are
  // requested before the event, but may arrive after it.
  _loadedLang = lang;
  if (lang == Language::None) return;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded().Invoke(lang);
}

}  // namespace QEL::Localization
