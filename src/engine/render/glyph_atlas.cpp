#include "engine/render/glyph_atlas.h"

#include "engine/render/fonts.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Vec2 kPageSize{1024, 512};
/// When so many pages are full, all are dropped, and what is still shown is made again.
constexpr int kMostPages = 3;
constexpr float kLeastSize = 8;
constexpr float kGreatestSize = 256;
/// Text that grows or shrinks passes through only so many sizes each time it doubles.
constexpr float kSizesPerDoubling = 3;

int SteppedSize(float pixelSize) {
  const float size = pixelSize > kLeastSize ? std::min(pixelSize, kGreatestSize) : kLeastSize;
  return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(size) * kSizesPerDoubling) / kSizesPerDoubling)));
}

}  // namespace

const Picture* GlyphAtlas::Find(int face, const std::string& text, float pixelSize, float outline) {
  if (_pagesFilled >= kMostPages) *this = GlyphAtlas();
  const int size = SteppedSize(pixelSize);
  const int outlinePixels = static_cast<int>(std::ceil(Clamp01(outline) * static_cast<float>(size)));
  const auto [glyph, isNew] = _glyphs.try_emplace({face, size, outlinePixels, text});
  if (isNew) glyph->second = Make(face, text, size, outlinePixels);
  return glyph->second ? &*glyph->second : nullptr;
}

std::optional<Picture> GlyphAtlas::Make(int face, const std::string& text, int size, int outline) {
  const auto [pixels, origin] = Global<Fonts>().Render(face, text, size, outline);
  const Vec2 extent(pixels.width, pixels.height);
  if (pixels.width == 0) return std::nullopt;
  if (extent.x > kPageSize.x || extent.y > kPageSize.y) {
    return size > 1 ? Make(face, text, size / 2, (outline + 1) / 2) : std::nullopt;
  }
  const Vec2 corner = Reserve(extent);
  _page->Write(corner, pixels);
  const Vec2 bottomLeft(-origin.x, origin.y - extent.y);
  const auto unit = static_cast<float>(size);
  return Picture({.texture = _page,
                  .area = {corner, corner + extent},
                  .bounds = {bottomLeft / unit, (bottomLeft + extent) / unit}});
}

Vec2 GlyphAtlas::Reserve(Vec2 size) {
  if (_pen.x + size.x > kPageSize.x) _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
  if (!_page || _pen.y + size.y > kPageSize.y) {
    if (_page) ++_pagesFilled;
    _page = Texture::FromPixels(Pixels::Filled(kPageSize.x, kPageSize.y, kClear));
    _pen = Vec2(0);
    _rowHeight = 0;
  }
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_pen, _pen + Vec2(size.x, 0));
}

}  // namespace engine
