#include "engine/render/text_layout.h"

#include <cctype>

#include "engine/core/frame_profile.h"
#include "engine/render/fonts.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_lines.h"
#include "engine/render/unicode.h"

namespace engine {
namespace {

// A line's reach above and below its baseline, in type sizes. They put capitals and digits in its middle.
constexpr float kAscent = 0.98f;
constexpr float kDescent = 0.22f;
constexpr float kLineHeight = kAscent + kDescent;
/// How often best fit halves the range of sizes.
constexpr int kFittingSteps = 8;
/// A change of scale smaller than this share is taken for rest.
constexpr float kStill = 1e-3f;
/// A moving text is at rest once it has been still for so many frames.
constexpr int kRestingFrames = 2;
/// Type smaller than this many pixels is not seen.
constexpr float kLeastSeenPixels = 0.5f;
/// The digits of a number shown up to this many pixels tall are made ahead; larger ones take a page's room.
constexpr float kMostCountingPixels = 64;
constexpr std::string_view kDigits = "0123456789";

bool IsDigit(const TextLayout::Glyph& glyph) { return glyph.text.size() == 1 && std::isdigit(glyph.text[0]) != 0; }

Vec2 SizeOf(const std::vector<TextLine>& lines, float spacing) {
  Vec2 size(0);
  for (const TextLine& line : lines) {
    size.x = std::max(size.x, line.width);
    size.y += line.size * kLineHeight * (&line == &lines.back() ? 1 : spacing);
  }
  return size;
}

float WrapWidth(const TextStyle& style, Vec2 box) { return style.wrap && box.x > 0 ? box.x : kInfinity; }

/// The greatest fraction of its size, down to the style's least, at which the text fits with every word whole.
float BestScale(std::span<const TextLayout::Glyph> glyphs, const TextStyle& style, Vec2 box) {
  const auto fits = [&](float scale) {
    const std::vector<TextLine> lines = BreakLines(glyphs, WrapWidth(style, box) / scale, style.size);
    const Vec2 size = SizeOf(lines, style.lineSpacing) * scale;
    return (box.x <= 0 || size.x <= box.x) && (box.y <= 0 || size.y <= box.y) &&
           std::ranges::none_of(lines, &TextLine::splitsWord);
  };
  if (style.minSize >= style.size || fits(1)) return 1;
  float small = std::max(style.minSize, 0.f) / style.size;
  float large = 1;
  for (int step = 0; step < kFittingSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

/// How much of the spare room lies before the text.
template <class Align>
float ShareBefore(Align align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
  fields.Optional("size", size);
  fields.Optional("textColor", color);
  fields.Optional("bold", bold);
  fields.Optional("align", align);
  fields.Optional("verticalAlign", verticalAlign);
  fields.Optional("wrap", wrap);
  fields.Optional("bestFit", bestFit);
  fields.Optional("minSize", minSize);
  fields.Optional("rich", rich);
  fields.Optional("lineSpacing", lineSpacing);
  fields.Optional("outline", outline);
  fields.Optional("outlineColor", outlineColor);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : _style(style), _glyphs(ReadGlyphs(text, style)) {
  const ProfileSection section("text layout");
  if (style.bestFit) Shrink(BestScale(_glyphs, style, box.Size()));
  const std::vector<TextLine> lines = BreakLines(_glyphs, WrapWidth(style, box.Size()), _style.size);
  const Vec2 size = SizeOf(lines, style.lineSpacing);
  const auto leftOf = [&](float width) { return box.min.x + (box.Size().x - width) * ShareBefore(style.align); };
  float top = box.max.y - (box.Size().y - size.y) * ShareBefore(style.verticalAlign);
  _bounds = {{leftOf(size.x), top - size.y}, {leftOf(size.x) + size.x, top}};
  _lineCount = static_cast<int>(lines.size());
  _countsOn = std::ranges::any_of(_glyphs, IsDigit);

  for (const TextLine& line : lines) {
    const std::span glyphs = std::span(_glyphs).subspan(line.begin, line.end - line.begin);
    _end = {leftOf(line.width), top - line.size * kAscent};
    for (const size_t index : VisualOrder(glyphs)) {
      glyphs[index].position = _end;
      _end.x += glyphs[index].advance;
    }
    top -= line.size * kLineHeight * style.lineSpacing;
  }
}

void TextLayout::AboutToBeDrawn() const {
  if (std::ranges::any_of(_glyphs, [](const Glyph& glyph) { return !IsBlank(glyph); }))
    Global<GlyphAtlas>().MakePageAhead();
}

void TextLayout::Shrink(float scale) {
  _style.size *= scale;
  for (Glyph& glyph : _glyphs) {
    glyph.size *= scale;
    glyph.advance *= scale;
  }
}

float TextScaling::RenderedAt(float pixelsPerUnit, float typeSize) {
  const bool changed = _drawnAt > 0 && std::abs(pixelsPerUnit - _drawnAt) > pixelsPerUnit * kStill;
  _drawnAt = pixelsPerUnit;
  // The turning point of a swing, as where an elastic ease springs back, is still for a frame: a text that was moving
  // is at rest once it stays so.
  _stillFrames = changed ? 0 : _stillFrames + 1;
  const bool moving = changed || (_inFlight > 0 && _stillFrames < kRestingFrames);
  const float seen = pixelsPerUnit * typeSize;
  if (!moving || seen <= 0) {
    _inFlight = 0;
    return pixelsPerUnit;
  }
  // The rendering is kept while it is at most twice the size at which it is seen, so that smooth filtering shrinks it
  // evenly: a text that doubles or halves is rendered once more.
  const float rendered = _inFlight * typeSize;
  if (rendered < seen || rendered > 2 * seen) _inFlight = std::exp2(std::ceil(std::log2(seen))) / typeSize;
  return _inFlight;
}

std::vector<float> TextScaling::ScalesOfASwell(float pixelsPerUnit, float typeSize, float from, float most) {
  std::vector<float> scales;
  if (pixelsPerUnit <= 0 || typeSize <= 0) return scales;
  const float atRest = pixelsPerUnit * typeSize;
  const float first = atRest * std::max(0.f, from);
  // On the way it is rendered at the powers of two at or above the size at which it is seen, as in `RenderedAt`.
  const float largest = atRest * std::max({1.f, from, most});
  for (float rendered = std::exp2(std::ceil(std::log2(std::max(kLeastSeenPixels, std::min(first, atRest)))));;
       rendered *= 2) {
    scales.push_back(rendered / typeSize);
    if (rendered >= largest) break;
  }
  scales.push_back(pixelsPerUnit);
  return scales;
}

std::u32string TextLayout::MissingGlyphs(std::string_view text) {
  std::u32string missing;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < ' ' || missing.find(character) != missing.npos) continue;
    if (!Global<Fonts>().FaceWith(character, false)) missing += character;
  }
  return missing;
}

Rect TextLayout::Caret(size_t offset) const {
  const auto next = std::ranges::lower_bound(_glyphs, offset, {}, &Glyph::offset);
  const Vec2 foot = next == _glyphs.end() ? _end : next->position;
  return {foot - Vec2(0, kDescent * _style.size), foot + Vec2(0, kAscent * _style.size)};
}

void TextLayout::Draw(DrawList& list, const Affine& pose, Color tint, TextScaling* scaling) const {
  const float seenAt = list.PixelsPerUnit(pose);
  const float pixelsPerUnit = scaling ? scaling->RenderedAt(seenAt, _style.size) : seenAt;
  if (seenAt * _style.size < kLeastSeenPixels) return;
  const auto drawAll = [&](float outline) {
    for (const Glyph& glyph : _glyphs) {
      if (IsBlank(glyph)) continue;
      const Picture* picture = Global<GlyphAtlas>().Find(glyph.face, glyph.text, glyph.size * pixelsPerUnit, outline);
      if (!picture) continue;
      const Color color =
          outline > 0 ? _style.outlineColor * kWhite.WithAlpha(glyph.color.a * tint.a) : glyph.color * tint;
      list.Sprite(*picture, pose * Affine{{glyph.size, 0}, {0, glyph.size}, glyph.position}, {color});
    }
  };
  // Those that are new are made together, which is quicker than one at a time.
  Global<GlyphAtlas>().Prepare(Wanted(pixelsPerUnit));
  if (_style.outline > 0) drawAll(_style.outline);
  drawAll(0);
  if (_countsOn && scaling && pixelsPerUnit == seenAt) {
    _countsOn = Global<GlyphAtlas>().PrepareAhead(OtherDigits(pixelsPerUnit)) > 0;
  }
}

GlyphAtlas::Wanted TextLayout::OtherDigits(float pixelsPerUnit) const {
  GlyphAtlas::Wanted wanted;
  std::vector<std::pair<int, float>> faces;
  for (const Glyph& glyph : _glyphs) {
    const float pixels = glyph.size * pixelsPerUnit;
    if (!IsDigit(glyph) || pixels > kMostCountingPixels ||
        std::ranges::find(faces, std::pair(glyph.face, pixels)) != faces.end())
      continue;
    faces.emplace_back(glyph.face, pixels);
    for (const char digit : kDigits) {
      if (_style.outline > 0) wanted.emplace_back(glyph.face, std::string(1, digit), pixels, _style.outline);
      wanted.emplace_back(glyph.face, std::string(1, digit), pixels, 0);
    }
  }
  return wanted;
}

GlyphAtlas::Wanted TextLayout::Wanted(float pixelsPerUnit) const {
  GlyphAtlas::Wanted wanted;
  const auto want = [&](float outline) {
    for (const Glyph& glyph : _glyphs) {
      if (!IsBlank(glyph)) wanted.emplace_back(glyph.face, glyph.text, glyph.size * pixelsPerUnit, outline);
    }
  };
  if (_style.outline > 0) want(_style.outline);
  want(0);
  return wanted;
}

size_t TextLayout::PrepareAhead(float pixelsPerUnit) const {
  return Global<GlyphAtlas>().PrepareAhead(Wanted(pixelsPerUnit));
}

}  // namespace engine
