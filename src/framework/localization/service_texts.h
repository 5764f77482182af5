#pragma once

#include <string>

#include "framework/localization/languages.h"

/// Words that are needed before any text table has arrived, and so are written in the code.
namespace QEL::ServiceTexts {

/// The Russian words when that is the present language, and the English ones in every other.
std::string EnglishOrRussian(std::string_view english, std::string_view russian);
std::string PleaseWait(Language language);
/// The language's name in its own words, for a player who reads no other.
std::string LanguageCaption(Language language);

}  // namespace QEL::ServiceTexts
