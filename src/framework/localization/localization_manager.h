#pragma once

#include <memory>

#include "framework/core/text_format.h"
#include "framework/localization/localization_storage.h"
#include "framework/localization/localization_text.h"

/// The present language, with its texts and its sounds.
namespace QEL::LocalizationManager {

/// Installs the storage, and has it load `target` or else the language that it detects.
void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage, Language target = Language::None);
/// Empty until start-up has installed one.
engine::Ref<Localization::LocalizationStorage> Storage();

Language GetLanguage();
void SetLanguage(Language lang);
/// Raised when a language's sounds are ready. Texts from the web may still be on their way.
SafeEvent<Language>& OnLanguageLoaded();

/// The text with that key, or else the default.
std::string GetString(std::string_view key, std::string_view defValue = Localization::LocalizationText::empty);
/// The table in use, or null. Do not keep the pointer.
const Localization::LocalizationText* TextTable();
/// That table's language, which is the main one when the present language has none.
Language LoadedTextLang();
/// Raised when another table has come into use.
SafeEvent<Language>& OnTextLoaded();
/// Starts loading a language's table. For the storages.
void InitLanguageText(Language lang);
/// ".json", ".xml" or nothing.
std::string_view FileExtension(TextFormat format);

/// The clip of that name, in any case: the present language's, else the shared one, else an error and none.
engine::Asset<engine::SoundClip> GetSound(std::string_view name);
/// Adds a clip to those of the present language, or to the shared ones.
void AddSound(const engine::Asset<engine::SoundClip>& clip, bool multilanguage);

}  // namespace QEL::LocalizationManager
