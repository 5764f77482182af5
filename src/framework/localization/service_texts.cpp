/*
 * Picks built-in wordings by language, without needing a storage or a text table. Two constant
 * tables are searched by WordingOf, which falls back to a wording given by the caller when the
 * language has no row.
 */
#include "framework/localization/service_texts.h"

#include <algorithm>
#include <span>

#include "engine/core/enum_names.h"

namespace QEL::ServiceTexts {

using enum Language;

namespace {

struct Wording {
  Language language;
  std::string_view text;
};

// English has no row because the fallback in PleaseWait is the English wording; other languages
// without a row get it too.
constexpr Wording kPleaseWait[] = {
    {Arabic, "ارجوك انتظر"},
    {Chinese, "请耐心等待"},
    {French, "S'il vous plaît, attendez"},
    {German, "Warten Sie mal"},
    {Italian, "Attendere prego"},
    {Polish, "Proszę czekać"},
    {Portuguese, "Por favor aguarde"},
    {Russian, "Пожалуйста, подождите"},
    {Spanish, "Por favor espera"},
};

constexpr Wording kCaptions[] = {
    {Belarusian, "Мова: Беларуская"},
    {Catalan, "Idioma: català"},
    {Chinese, "语言中文"},
    {Czech, "Jazyk: čeština"},
    {Danish, "Sprog: dansk"},
    {Dutch, "Taal: Nederlands"},
    {Finnish, "Suomalainen"},
    {French, "Langue: Française"},
    {German, "Sprache: Deutsche"},
    {Greek, "ελληνική γλώσσα"},
    {Hindi, "भाषा हिंदी"},
    {Indonesian, "Bahasa: Indonesia"},
    {Italian, "lingua italiana"},
    {Japanese, "日本語"},
    {Korean, "언어 한국어"},
    {Norwegian, "Norsk språk"},
    {Polish, "Język: Polski"},
    {Portuguese, "Idioma: Portugues"},
    {Romanian, "limba română"},
    {Russian, "Язык: Русский"},
    {Spanish, "Lengua: Española"},
    {Turkish, "Dil Türkçe"},
    {Ukrainian, "Мова: Українська"},
    {Vietnamese, "Tiếng việt"},
};

// Returns a copy, so the fallback need only live until the call is over. LanguageCaption relies on
// this, as it passes a temporary string.
std::string WordingOf(Language language, std::span<const Wording> wordings, std::string_view fallback) {
  const auto found = std::ranges::find(wordings, language, &Wording::language);
  return std::string(found == wordings.end() ? fallback : found->text);
}

}  // namespace

// Only Russian itself selects the Russian words; Ukrainian and Belarusian get the English ones.
std::string EnglishOrRussian(std::string_view english, std::string_view russian) {
  return std::string(Languages::GetLanguage() == Russian ? russian : english);
}

std::string PleaseWait(Language language) { return WordingOf(language, kPleaseWait, "Please wait"); }

// A language without a row is captioned with its member's name, so English gives "Language:
// English". A new language therefore has a caption even before a row is added.
std::string LanguageCaption(Language language) {
  return WordingOf(language, kCaptions, "Language: " + engine::EnumName(language));
}

}  // namespace QEL::ServiceTexts
