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

GlyphAtlas::Key GlyphAtlas::KeyOf(int face, const std::string& text, float pixelSize, float outline) {
  const int size = SteppedSize(pixelSize);
  return {face, size, static_cast<int>(std::ceil(Clamp01(outline) * static_cast<float>(size))), text};
}

void GlyphAtlas::DropIfFull() {
  if (_pagesFilled >= kMostPages) *this = GlyphAtlas();
}

const Picture* GlyphAtlas::Find(int face, const std::string& text, float pixelSize, float outline) {
  DropIfFull();
  const Key key = KeyOf(face, text, pixelSize, outline);
  const auto [glyph, isNew] = _glyphs.try_emplace(key);
  if (isNew) glyph->second = Make(face, text, std::get<1>(key), std::get<2>(key));
  return glyph->second ? &*glyph->second : nullptr;
}

void GlyphAtlas::Prepare(const std::vector<std::tuple<int, std::string, float, float>>& glyphs) {
  DropIfFull();
  std::vector<Key> keys;
  std::vector<Fonts::Order> orders;
  for (const auto& [face, text, pixelSize, outline] : glyphs) {
    Key key = KeyOf(face, text, pixelSize, outline);
    if (_glyphs.contains(key) || std::ranges::find(keys, key) != keys.end()) continue;
    orders.push_back({.face = face, .text = text, .size = std::get<1>(key), .outline = std::get<2>(key)});
    keys.push_back(std::move(key));
  }
  if (orders.size() < 2) return;  // one is as quick when it is found
  const std::vector<Fonts::Rendering> renderings = Global<Fonts>().RenderAll(orders);
  for (size_t i = 0; i < keys.size(); ++i) _glyphs.emplace(keys[i], Place(renderings[i], keys[i]));
}

std::optional<Picture> GlyphAtlas::Make(int face, const std::string& text, int size, int outline) {
  return Place(Global<Fonts>().Render({.face = face, .text = text, .size = size, .outline = outline}),
               {face, size, outline, text});
}

std::optional<Picture> GlyphAtlas::Place(const Fonts::Rendering& rendering, const Key& key) {
  const auto& [face, size, outline, text] = key;
  const auto& [pixels, origin] = rendering;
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
