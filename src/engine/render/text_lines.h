#pragma once

#include <span>

#include "engine/render/text_layout.h"

namespace engine {

/// A run of glyphs that stand on one baseline.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  /// Without the spaces at its end.
  float width = 0;
  /// That of its largest type.
  float size = 0;
  /// Whether it ends in the middle of a word that was too long for it.
  bool splitsWord = false;
};

/// Breaks the glyphs into lines, at least one. An empty line has type of `emptySize`.
std::vector<TextLine> BreakLines(std::span<const TextLayout::Glyph> glyphs, float width, float emptySize);

/// The indices of a line's glyphs from left to right, which differs from their order where a script runs the other way.
std::vector<size_t> VisualOrder(std::span<const TextLayout::Glyph> line);

/// Whether the glyph is a space or a line break.
inline bool IsBlank(const TextLayout::Glyph& glyph) { return glyph.text == " " || glyph.text == "\n"; }

}  // namespace engine
