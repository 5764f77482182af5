/*
 * Parses hexadecimal colour text, giving no value when it is malformed.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // For "#ff000080" the shift leaves 0xff0000, and 0x80 becomes 128 / 255, about 0.5.
  return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

}  // namespace engine
