#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/language.h"
#include "framework/core/safe_event.h"

/// Which languages the game has, and which of them to speak.
namespace QEL::Languages {

/// The languages that the game comes in, in the settings' order.
const std::vector<Language>& AvailableLanguages();
bool IsAvailable(Language lang);
/// The position of the language among those that never come in bundles, or -1.
int IndexOfLocalStorage(Language lang);
inline bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }
/// English, unless the game has languages and English is not one of them; then the first.
Language GetMainLanguage();

/// The device's language. One that we do not know is a number that is no member.
Language GetSystemLanguage();
/// The language that speakers of `target` are likely to understand too.
Language GetOverrideLanguage(Language target);
/// The stored choice, else the device's language; with `checkAvailable`, the nearest that the game has.
Language DetectLanguage(bool checkAvailable = true);
/// Whether the device's language is Arabic, Indonesian, Turkish or Kazakh.
bool IsMuslim();

/// The present language, and its member's name.
Language GetLanguage();
std::string GetLanguageName();
/// The available language after the present one, going round.
Language GetNextLanguage();
void SetLanguage(Language lang);
/// Does nothing unless that is exactly the name of an available language.
void SetLanguageByName(std::string_view lname);
/// Stores the player's choice. For the storages, which know when it has taken effect.
void SaveSetting(Language lang);
/// Raised with each language that becomes ready.
SafeEvent<Language>& OnLangChange();

}  // namespace QEL::Languages
