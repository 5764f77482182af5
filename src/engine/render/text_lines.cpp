/*
 * Works greedily from glyph advances: each pass takes one line from where the previous line ended,
 * so the lines cover the glyphs in order without gaps. Reordering then works on one line's glyphs
 * and returns indices into that line, leaving the glyphs themselves unmoved.
 */
#include "engine/render/text_lines.h"

#include <numeric>

#include "engine/render/unicode.h"

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

enum class Direction { None, Right, Left };

/// A line that fits but for rounding is not broken.
constexpr float kSlack = 1.0001f;

bool MayBreakBetween(const Glyph& before, const Glyph& after) {
  return !IsBlank(after) && (before.text == " " || before.text == "-" || MayBeginLine(FirstCharacter(after.text)));
}

TextLine NextLine(std::span<const Glyph> glyphs, size_t begin, float width) {
  TextLine line{begin, begin};
  std::optional<TextLine> upToLastBreak;
  float pen = 0;
  for (size_t i = begin; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    // Saved before this glyph is added, so the saved line ends just before it.
    if (i > begin && MayBreakBetween(glyphs[i - 1], glyph)) upToLastBreak = line;
    pen += glyph.advance;
    // A line's first glyph is taken however wide it is, so every line moves forward and the
    // caller's loop ends. Blanks may run past the width.
    if (i > begin && !IsBlank(glyph) && pen > width * kSlack) {
      line.splitsWord = true;
      // With advances of 3 and a width of 10, "ab cd" overflows at "c" (12) and yields "ab " with
      // width 6. Only a line with no earlier break is marked as split.
      return upToLastBreak.value_or(line);
    }
    line.end = i + 1;
    line.size = std::max(line.size, glyph.size);
    if (!IsBlank(glyph)) line.width = pen;
    if (glyph.text == "\n") break;
  }
  return line;
}

Direction DirectionOf(const Glyph& glyph) {
  const char32_t character = FirstCharacter(glyph.text);
  const ShapedScript* script = ShapedScriptOf(character);
  if (script && script->rightToLeft) return Direction::Left;
  return IsNeutral(character) ? Direction::None : Direction::Right;
}

}  // namespace

std::vector<TextLine> BreakLines(std::span<const Glyph> glyphs, float width, float emptySize) {
  std::vector<TextLine> lines;
  for (size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) {
    lines.push_back(NextLine(glyphs, begin, width));
  }
  // "a\n" gives two lines, the second empty, and an empty text gives one.
  if (glyphs.empty() || glyphs.back().text == "\n") lines.push_back({glyphs.size(), glyphs.size(), 0, emptySize});
  return lines;
}

std::vector<size_t> VisualOrder(std::span<const Glyph> line) {
  std::vector<size_t> order(line.size());
  std::iota(order.begin(), order.end(), 0);

  // The first letter gives the line its direction. Each run from one letter of the other to its last turns round.
  Direction main = Direction::None;
  for (size_t i = 0; i < line.size(); ++i) {
    const Direction direction = DirectionOf(line[i]);
    if (main == Direction::None) main = direction;
    if (direction == main || direction == Direction::None) continue;
    size_t last = i;
    for (size_t next = i; next < line.size() && DirectionOf(line[next]) != main; ++next) {
      if (DirectionOf(line[next]) == direction) last = next;
    }
    // With X and Y leftward, "a X Y b" gives 0 1 4 3 2 5 6.
    std::reverse(&order[i], &order[last] + 1);
    i = last;
  }
  if (main == Direction::Left) {
    const auto blanks = std::find_if_not(line.rbegin(), line.rend(), IsBlank) - line.rbegin();
    // Turning the whole line turns the rightward runs a second time, so they read forwards again.
    // Blanks at the end stay last.
    std::reverse(order.begin(), order.end() - blanks);
  }
  return order;
}

}  // namespace engine
