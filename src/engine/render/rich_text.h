#pragma once

#include "engine/render/text_layout.h"

namespace engine {

/// Follows the text's tags and cuts it into measured glyphs that have no position yet. A line break is the glyph "\n".
/// What only looks like a tag stays in the text.
std::vector<TextLayout::Glyph> ReadGlyphs(std::string_view text, const TextStyle& style);

}  // namespace engine
