/*
 * Reads UTF-8 one code point at a time and sorts code points by fixed ranges. `TakeCharacter`
 * moves the caller's view forward, and the other functions answer questions about the code point
 * that it returns: how it is shaped, whether a line may begin at it, whether it has a direction.
 * Nothing here keeps state between calls.
 */
#include "engine/render/unicode.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <initializer_list>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// The gaps at 0x0660 and 0x06f0 are the Arabic digits, which are therefore looked up as needing no
// shaping. The ranges do not overlap, so their order does not matter.
constexpr ShapedScript kShapedScripts[] = {
    {0x0590, 0x05ff, "Hebr", true}, {0x0600, 0x065f, "Arab", true}, {0x066a, 0x06ef, "Arab", true},
    {0x06fa, 0x06ff, "Arab", true}, {0x0750, 0x077f, "Arab", true}, {0x0900, 0x097f, "Deva"},
    {0x0980, 0x09ff, "Beng"},       {0x0a00, 0x0a7f, "Guru"},       {0x0a80, 0x0aff, "Gujr"},
    {0x0b00, 0x0b7f, "Orya"},       {0x0b80, 0x0bff, "Taml"},       {0x0c00, 0x0c7f, "Telu"},
    {0x0c80, 0x0cff, "Knda"},       {0x0d00, 0x0d7f, "Mlym"},       {0x0d80, 0x0dff, "Sinh"},
    {0x1000, 0x109f, "Mymr"},       {0x1780, 0x17ff, "Khmr"},       {0x0e00, 0x0e7f, "Thai", false, false},
    {0x0e80, 0x0eff, "Laoo"},
};

bool IsIn(char32_t character, std::initializer_list<std::pair<char32_t, char32_t>> ranges) {
  return std::ranges::any_of(ranges, [=](auto range) { return character >= range.first && character <= range.second; });
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the sequence's length: none for ASCII, one for a stray continuation
  // byte. For 0xe0 0xb8 0x81 the length is 3, the mask 0x0f leaves 0, and two steps of six bits
  // give 0x0e01.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text and is read as the next lead. The lead
    // itself is already gone, so a caller's loop still ends.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

const ShapedScript* ShapedScriptOf(char32_t character) {
  for (const ShapedScript& script : kShapedScripts) {
    if (character >= script.first && character <= script.last) return &script;
  }
  return nullptr;
}

bool IsMark(char32_t character) {
  // Accents, Thai vowel and tone signs, the joiners, the kana voicing marks and the variation selectors.
  return IsIn(character, {{0x0300, 0x036f},
                          {0x0e31, 0x0e31},
                          {0x0e33, 0x0e3a},
                          {0x0e47, 0x0e4e},
                          {0x200c, 0x200d},
                          {0x3099, 0x309a},
                          {0xfe00, 0xfe0f}});
}

bool MayBeginLine(char32_t character) {
  // Thai's leading vowels, kana and the ideographs.
  return IsIn(character, {{0x0e40, 0x0e44}, {0x3041, 0x30fa}, {0x3400, 0x9fff}});
}

bool IsNeutral(char32_t character) {
  // The test for ASCII comes first because `isalnum` is defined only for values that fit an
  // unsigned char.
  return character < 0x80 ? !std::isalnum(static_cast<int>(character))
                          : IsIn(character, {{0x00a0, 0x00bf}, {0x2000, 0x2bff}});
}

}  // namespace engine
