/*
 * Turns marked-up text into glyphs that carry their face, size, colour and advance. `ReadGlyphs`
 * walks the text once: `Markup` takes tags off its front and keeps a stack for each property, and
 * a character left over either joins the glyph before it or starts a new one with the tops of the
 * stacks. `Measure` runs last, since kerning needs the next glyph.
 */
#include "engine/render/rich_text.h"

#include <charconv>

#include "engine/core/frame_profile.h"
#include "engine/render/fonts.h"
#include "engine/render/unicode.h"

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

constexpr std::pair<std::string_view, unsigned> kColorNames[] = {
    {"black", 0x000000}, {"blue", 0x0000ff},  {"cyan", 0x00ffff},    {"gray", 0x808080},   {"green", 0x008000},
    {"grey", 0x808080},  {"lime", 0x00ff00},  {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080},
    {"red", 0xff0000},   {"white", 0xffffff}, {"yellow", 0xffff00},
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kColorNames) {
    if (EqualsIgnoreCase(name, text)) return Color::Hex(rgb);
  }
  return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text) {
  float size = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
  // The whole text must be a number: "12px" stops at the p and is refused. Empty or overflowing
  // input leaves `size` at 0 and so fails too, without a look at `error`.
  return end == text.end() && size > 0 && std::isfinite(size) ? std::optional(size) : std::nullopt;
}

/// What the open tags ask for. The first of each list is the style's own.
struct Markup {
  std::vector<bool> bold;
  std::vector<Color> colors;
  std::vector<float> sizes;

  /// Follows the tag at the start of the text and takes it off. Answers whether there was one.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const size_t end = text.find('>');
    // A refused tag leaves the text untouched, so the caller reads its "<" as a plain character.
    if (end == text.npos || !Follow(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Follow(std::string_view tag) {
    // Without a "=", npos + 1 wraps to 0 and the value is the whole tag, which the branches
    // without a value ignore.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "b") return Open(bold, std::optional(true));
    if (tag.starts_with("color=")) return Open(colors, ParseColor(value));
    if (tag.starts_with("size=")) return Open(sizes, ParseSize(value));
    return (tag == "/b" && Close(bold)) || (tag == "/color" && Close(colors)) || (tag == "/size" && Close(sizes));
  }

  template <class T>
  static bool Open(std::vector<T>& values, std::optional<T> value) {
    if (value) values.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& values) {
    // The style's own value must stay, since `ReadGlyphs` calls `back()` on each list. A closing
    // tag with nothing open is therefore kept as text.
    if (values.size() == 1) return false;
    values.pop_back();
    return true;
  }
};

/// Whether the character is drawn as one with the glyph before it.
bool Continues(const Glyph& glyph, char32_t character) {
  const ShapedScript* script = ShapedScriptOf(character);
  const ShapedScript* before = ShapedScriptOf(FirstCharacter(glyph.text));
  // A mark joins whatever stands before it except a line break, whose text must stay exactly "\n"
  // to be recognised.
  if (IsMark(character)) return glyph.text != "\n";
  return script && before && script->byWord && std::string_view(script->code) == before->code;
}

void Measure(std::vector<Glyph>& glyphs) {
  Fonts& fonts = Global<Fonts>();
  for (size_t i = 0; i < glyphs.size(); ++i) {
    Glyph& glyph = glyphs[i];
    if (glyph.text == "\n") continue;
    // Measuring a letter together with the next one finds the kerning between them.
    const Glyph* next = i + 1 < glyphs.size() ? &glyphs[i + 1] : nullptr;
    const bool kerns = next && next->face == glyph.face && next->text != "\n" &&
                       !ShapedScriptOf(FirstCharacter(glyph.text)) && !ShapedScriptOf(FirstCharacter(next->text));
    // If "AV" measures 1.1 and "V" 0.6, "A" advances by 0.5 times its size, kerning included.
    glyph.advance =
        glyph.size * (kerns ? fonts.Advance(glyph.face, glyph.text + next->text) - fonts.Advance(glyph.face, next->text)
                            : fonts.Advance(glyph.face, glyph.text));
  }
}

}  // namespace

std::vector<Glyph> ReadGlyphs(std::string_view text, const TextStyle& style) {
  const ProfileSection section("text layout");
  std::vector<Glyph> glyphs;
  Markup markup{{style.bold}, {style.color}, {style.size}};
  for (std::string_view rest = text; !rest.empty();) {
    if (style.rich && markup.TakeTag(rest)) continue;
    // Offsets count bytes of the text with its tags still in it, and they rise from glyph to
    // glyph, which the binary search in `TextLayout::Caret` relies on.
    const size_t offset = text.size() - rest.size();
    const char32_t character = TakeCharacter(rest);
    std::string_view bytes = text.substr(offset, text.size() - rest.size() - offset);
    if (character == '\t') {
      bytes = " ";
    } else if (character == U'\ufffd') {
      bytes = "\ufffd";
    } else if (character < ' ' && character != '\n') {
      // Other control characters are dropped, so "\r\n" gives a single line break.
      continue;
    }

    // A joined character takes the style of the glyph it joins, even when a tag stands between
    // them.
    if (!glyphs.empty() && Continues(glyphs.back(), character)) {
      glyphs.back().text += bytes;
    } else {
      glyphs.push_back({.text = std::string(bytes),
                        .offset = offset,
                        .face = Global<Fonts>().FaceFor(std::max(character, U' '), markup.bold.back()),
                        .size = markup.sizes.back(),
                        .color = markup.colors.back()});
    }
  }
  Measure(glyphs);
  return glyphs;
}

}  // namespace engine
