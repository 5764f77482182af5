#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/language.h"
#include "framework/core/text_format.h"

namespace QEL::Localization {

struct LocalTextData {
  std::string key;
  std::string text;
};

/// The texts of one language.
struct LocalizationText {
  /// What stands in for a missing text.
  static constexpr std::string_view empty = "####";

  std::vector<LocalTextData> data;
  Language loaded_lang = Language::None;

  /// Reads a stored table; `languageKey` names the column of a comma-separated one. Answers none when the content is no
  /// table of that language, and throws when it is malformed.
  static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                  const std::string& languageKey);

  /// The first text with exactly that key, or else the default. Without a default, a missing key is an error.
  std::string Get(std::string_view key, std::string_view defVal) const;
};

}  // namespace QEL::Localization
