/*
 * Keeps the installed storage and the text table in one global State, and forwards language and
 * sound requests to the storage. Sounds and texts take separate paths: the storage makes a
 * language ready and calls InitLanguageText, which starts a loader whose result comes back to
 * TakeTable, possibly much later. Initialize has to run first; before it, changing the language or
 * using sounds only logs an error.
 */
#include "framework/localization/localization_manager.h"

#include "engine/engine.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"

namespace QEL::LocalizationManager {

using namespace engine;
using namespace Localization;

namespace {

struct State {
  std::unique_ptr<LocalizationStorage> storage;
  // Empty until the first table arrives. The previous language's table stays in use while the next
  // one loads.
  std::optional<LocalizationText> table;
  /// The language whose table was asked for last.
  Language wantedText = Language::None;
  SafeEvent<Language> onTextLoaded;
};

void ReportEarly(std::string_view attempt, std::string_view name) {
  Debug::Error(QELDebug::Localization,
               "You try to {} [{}] early. Resources are still being analyzed. Everything should be ready during the "
               "transition from the initialization scene.",
               attempt, name);
}

void TakeTable(const std::optional<LocalizationText>& table, Language lang) {
  State& state = Global<State>();
  // A slow table may arrive after the player has chosen yet another language.
  const bool wanted = lang == state.wantedText;
  if (!table) {
    // Falls back to the main language's table. If French fails and the main language is English,
    // English is asked for; if that fails too, the test on the main language ends the chain.
    if (wanted && lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    Debug::Warning(QELDebug::Localization, "Text file for {} not found !", EnumName(lang));
  } else if (wanted) {
    state.table = table;
    // The parsers leave this as None. It must be set before the event, because LoadedTextLang
    // reads it and listeners may ask.
    state.table->loaded_lang = lang;
    state.onTextLoaded.Invoke(lang);
  }
}

}  // namespace

void Initialize(std::unique_ptr<LocalizationStorage> storage, Language target) {
  // The storage must be in place before it loads a language, because listeners that hear of the
  // language may call Storage().
  Global<State>().storage = std::move(storage);
  if (target == Language::None) {
    Storage()->InitLanguage();
  } else {
    Storage()->InitLanguage(target);
  }
}

Ref<LocalizationStorage> Storage() { return Global<State>().storage.get(); }

// Without a storage this is the detected language, unchecked, so it may be one that the game does
// not have.
Language GetLanguage() { return Storage() ? Storage()->GetLoadedLang() : Languages::DetectLanguage(false); }

void SetLanguage(Language lang) {
  if (!Storage()) return ReportEarly("set the language", EnumName(lang));
  Storage()->InitLanguage(lang);
}

SafeEvent<Language>& OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }

// With a table, an empty default for a missing key becomes "####"; without a table, the default
// comes back just as it was given. A project whose format is none never has a table, so that case
// is not reported.
std::string GetString(std::string_view key, std::string_view defValue) {
  if (TextTable()) return TextTable()->Get(key, defValue);
  if (QELSettings::Settings().locale_text_format != TextFormat::none) ReportEarly("get the string", key);
  return std::string(defValue);
}

const LocalizationText* TextTable() {
  const auto& table = Global<State>().table;
  return table ? &*table : nullptr;
}

Language LoadedTextLang() { return TextTable() ? TextTable()->loaded_lang : Language::None; }

SafeEvent<Language>& OnTextLoaded() { return Global<State>().onTextLoaded; }

void InitLanguageText(Language lang) {
  const QELSettingsData& settings = QELSettings::Settings();
  // Noted before the early return on purpose. If English is in use, French is asked for and then
  // English again, this line makes TakeTable drop the French table when it arrives.
  Global<State>().wantedText = lang;
  if (settings.locale_text_format == TextFormat::none || LoadedTextLang() == lang) return;
  std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format, &TakeTable, lang)
      ->LoadOnZeroScene();
}

std::string_view FileExtension(TextFormat format) {
  if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
  if (format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot) return ".xml";
  return "";
}

// A clip of the present language hides a shared one with the same name, since the shared clips are
// searched only after the first search fails.
Asset<SoundClip> GetSound(std::string_view name) {
  Asset<SoundClip> clip;
  if (!Storage()) {
    ReportEarly("get the AudioClip", name);
  } else if (!Storage()->TryGetSoundLang(name, clip) && !Storage()->TryGetSoundNonLang(name, clip)) {
    Debug::Error(QELDebug::Localization, "Sound [{}] not found!", name);
  }
  return clip;
}

void AddSound(const Asset<SoundClip>& clip, bool multilanguage) {
  // Tested first because the report below reads the clip's name.
  if (!clip) return Debug::Error(QELDebug::Localization, "You try to add the NULL AudioClip");
  if (!Storage()) return ReportEarly("add the AudioClip", clip->Name());
  Storage()->AddSound(clip, multilanguage);
}

}  // namespace QEL::LocalizationManager
