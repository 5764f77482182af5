/*
 * Chooses the game's language and answers questions about the languages it offers. DetectLanguage
 * weighs the stored choice, the device's language, a related one and the main one, in that order;
 * the available languages come from the settings. The present language is held by
 * LocalizationManager, to which the getter, the setter and the change event here all pass on.
 * Storing a choice is a separate step, SaveSetting.
 */
#include "framework/localization/languages.h"

#include <algorithm>
#include <span>

#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"

namespace QEL::Languages {

using namespace engine;
using enum Language;

namespace {

constexpr std::string_view kStoredLanguage = "CurrentLanguage";
// Marks a code that the first table lacks. None cannot serve for this, since the table itself
// gives it for Afrikaans.
constexpr auto kUnknown = static_cast<Language>(42);

struct Code {
  std::string_view code;
  Language language;
};

/// Catalan speakers get Spanish, and Afrikaans has no member of its own.
constexpr Code kCodes[] = {
    {"af", None},       {"ar", Arabic},    {"eu", Basque},     {"be", Belarusian},    {"bg", Bulgarian},
    {"ca", Spanish},    {"zh", Chinese},   {"cs", Czech},      {"da", Danish},        {"nl", Dutch},
    {"en", English},    {"et", Estonian},  {"fo", Faroese},    {"fi", Finnish},       {"fr", French},
    {"de", German},     {"el", Greek},     {"he", Hebrew},     {"hu", Hungarian},     {"is", Icelandic},
    {"id", Indonesian}, {"it", Italian},   {"ja", Japanese},   {"ko", Korean},        {"lv", Latvian},
    {"lt", Lithuanian}, {"no", Norwegian}, {"nb", Norwegian},  {"nn", Norwegian},     {"pl", Polish},
    {"pt", Portuguese}, {"ro", Romanian},  {"ru", Russian},    {"sr", SerboCroatian}, {"hr", SerboCroatian},
    {"sk", Slovak},     {"sl", Slovenian}, {"es", Spanish},    {"sv", Swedish},       {"th", Thai},
    {"tr", Turkish},    {"uk", Ukrainian}, {"vi", Vietnamese},
};

/// Those that only Android tells apart.
constexpr Code kAndroidCodes[] = {{"hi", Hindi}, {"fil", Filipino}, {"kk", Kazakh}};

Language LanguageOf(std::string_view code, std::span<const Code> codes, Language fallback) {
  const auto found = std::ranges::find(codes, code, &Code::code);
  return found == codes.end() ? fallback : found->language;
}

// Answers -1 for a language that is not in the list.
int IndexIn(const std::vector<Language>& languages, Language lang) {
  const auto found = std::ranges::find(languages, lang);
  return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

}  // namespace

const std::vector<Language>& AvailableLanguages() { return QELSettings::Settings().available_languages; }

bool IsAvailable(Language lang) { return IndexIn(AvailableLanguages(), lang) >= 0; }

// None counts as absent even if the list should hold it.
int IndexOfLocalStorage(Language lang) {
  return lang == None ? -1 : IndexIn(QELSettings::Settings().localized_local_storage, lang);
}

Language GetMainLanguage() {
  // The test for an empty list also keeps front() from being called on one.
  return AvailableLanguages().empty() || IsAvailable(English) ? English : AvailableLanguages().front();
}

Language GetSystemLanguage() {
  const std::string code = Device::Language();
  Language lang = LanguageOf(code, kCodes, kUnknown);
  // The second table is tried on Android alone, where a code in neither table becomes English. On
  // other platforms an unlisted code leaves kUnknown as the result.
  if (lang == kUnknown && Device::GetPlatform() == Platform::Android) lang = LanguageOf(code, kAndroidCodes, English);
  Debug::Log(QELDebug::Localization, "Device language is {}", EnumName(lang));
  return lang;
}

// Gives the language to try when the game lacks the target; those without a substitute come back
// unchanged.
Language GetOverrideLanguage(Language target) {
  return target == Belarusian || target == Latvian || target == Lithuanian || target == Ukrainian ? Russian : target;
}

// With English and Russian available and nothing stored, a Ukrainian device gets Russian through
// the related language, and a Japanese one gets English as the main language. Without
// checkAvailable the device's language is returned even if the game lacks it, but a stored choice
// must still be available to count.
Language DetectLanguage(bool checkAvailable) {
  const auto stored = static_cast<Language>(Preferences::GetInt(kStoredLanguage));
  if (stored != None && IsAvailable(stored)) return stored;

  const Language device = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(device)) return device;
  const Language related = GetOverrideLanguage(device);
  return IsAvailable(related) ? related : GetMainLanguage();
}

bool IsMuslim() {
  // Goes by the device's language, not by the one chosen in the game. Kazakh can only come from
  // the Android table.
  const Language device = GetSystemLanguage();
  return device == Arabic || device == Indonesian || device == Turkish || device == Kazakh;
}

Language GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string GetLanguageName() { return EnumName(GetLanguage()); }

Language GetNextLanguage() {
  const std::vector<Language>& available = AvailableLanguages();
  const Language current = GetLanguage();
  const int index = IndexIn(available, current);
  // Wraps round at the end: with three languages, index 2 leads to 0. A current language outside
  // the list is kept, which also avoids dividing by the size of an empty list.
  return index < 0 ? current : available[(index + 1) % available.size()];
}

void SetLanguage(Language lang) {
  Debug::Log(QELDebug::Localization, "SetLanguage: {}", EnumName(lang));
  LocalizationManager::SetLanguage(lang);
}

// The name must match an available language's member name exactly; any other name changes nothing.
void SetLanguageByName(std::string_view lname) {
  const auto found = std::ranges::find(AvailableLanguages(), lname, &EnumName<Language>);
  if (found != AvailableLanguages().end()) SetLanguage(*found);
}

void SaveSetting(Language lang) {
  // The member's number is what gets stored and what DetectLanguage reads back, so renumbering the
  // enum would change the meaning of choices already saved.
  Preferences::SetInt(kStoredLanguage, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

SafeEvent<Language>& OnLangChange() { return LocalizationManager::OnLanguageLoaded(); }

}  // namespace QEL::Languages
