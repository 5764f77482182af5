#pragma once

#include <string_view>

namespace engine {

/// A script whose letters change with their neighbours, so that they cannot be drawn one by one.
struct ShapedScript {
  char32_t first;
  char32_t last;
  /// Its ISO 15924 code.
  const char* code;
  bool rightToLeft = false;
  /// Whether whole words are shaped; otherwise each letter with its marks is.
  bool byWord = true;
};

/// Takes the first character off a UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
/// The first character of a text that is not empty.
inline char32_t FirstCharacter(std::string_view text) { return TakeCharacter(text); }

/// Null for a script that needs no shaping.
const ShapedScript* ShapedScriptOf(char32_t character);
/// Whether it belongs to the character before it, as an accent does.
bool IsMark(char32_t character);
/// Whether it is of a script without spaces, so that a line may end before it.
bool MayBeginLine(char32_t character);
/// Whether it has no direction of its own: a space or punctuation.
bool IsNeutral(char32_t character);

}  // namespace engine
