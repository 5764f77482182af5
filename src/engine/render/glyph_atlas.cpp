#include "engine/render/glyph_atlas.h"

#include "engine/core/frame_profile.h"
#include "engine/render/fonts.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Vec2 kPageSize{1024, 512};
/// When so many pages are full, the one used longest ago is freed for the next.
constexpr int kMostPages = 3;
constexpr float kLeastSize = 8;
constexpr float kGreatestSize = 256;
/// Text that grows or shrinks passes through only so many sizes each time it doubles.
constexpr float kSizesPerDoubling = 3;

int SteppedSize(float pixelSize) {
  const float size = pixelSize > kLeastSize ? std::min(pixelSize, kGreatestSize) : kLeastSize;
  // A size just above a step, by the rounding of the sum that made it, is taken for that step.
  constexpr float kRounding = 1e-4f;
  return static_cast<int>(
      std::lround(std::exp2(std::ceil(std::log2(size) * kSizesPerDoubling - kRounding) / kSizesPerDoubling)));
}

}  // namespace

GlyphAtlas::Key GlyphAtlas::KeyOf(int face, const std::string& text, float pixelSize, float outline) {
  const int size = SteppedSize(pixelSize);
  return {face, size, static_cast<int>(std::ceil(Clamp01(outline) * static_cast<float>(size))), text};
}

const Picture* GlyphAtlas::Find(int face, const std::string& text, float pixelSize, float outline) {
  const Key key = KeyOf(face, text, pixelSize, outline);
  auto found = _glyphs.find(key);
  if (found == _glyphs.end()) {
    std::optional<Picture> made = Make(face, text, std::get<1>(key), std::get<2>(key));
    found = _glyphs.emplace(key, Glyph{.picture = made, .page = made ? made->GetTexture() : nullptr}).first;
  }
  const Glyph& glyph = found->second;
  if (!glyph.picture) return nullptr;
  for (Page& page : _pages) {
    if (page.texture == glyph.page) page.lastUse = _picture;
  }
  return &*glyph.picture;
}

size_t GlyphAtlas::Prepare(const std::vector<std::tuple<int, std::string, float, float>>& glyphs, size_t most) {
  std::vector<Key> keys;
  std::vector<Fonts::Order> orders;
  size_t left = 0;
  for (const auto& [face, text, pixelSize, outline] : glyphs) {
    Key key = KeyOf(face, text, pixelSize, outline);
    if (_glyphs.contains(key) || std::ranges::find(keys, key) != keys.end()) continue;
    if (keys.size() == most) {
      ++left;  // a glyph twice among these counts twice, which only asks for one call more
      continue;
    }
    orders.push_back({.face = face, .text = text, .size = std::get<1>(key), .outline = std::get<2>(key)});
    keys.push_back(std::move(key));
  }
  // When drawing, one is as quick when it is found; one asked for ahead is made now.
  if (orders.empty() || (orders.size() < 2 && most == SIZE_MAX)) return left;
  const ProfileSection section("glyphs");
  const std::vector<Fonts::Rendering> renderings = Global<Fonts>().RenderAll(orders);
  _renderings += std::ssize(orders);
  for (size_t i = 0; i < keys.size(); ++i) {
    std::optional<Picture> placed = Place(renderings[i], keys[i]);
    _glyphs.emplace(keys[i], Glyph{.picture = placed, .page = placed ? placed->GetTexture() : nullptr});
  }
  return left;
}

std::optional<Picture> GlyphAtlas::Make(int face, const std::string& text, int size, int outline) {
  const ProfileSection section("glyphs");
  ++_renderings;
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
  const std::shared_ptr<Texture>& page = _pages.back().texture;
  page->Write(corner, pixels);
  const Vec2 bottomLeft(-origin.x, origin.y - extent.y);
  const auto unit = static_cast<float>(size);
  return Picture({.texture = page,
                  .area = {corner, corner + extent},
                  .bounds = {bottomLeft / unit, (bottomLeft + extent) / unit}});
}

Vec2 GlyphAtlas::Reserve(Vec2 size) {
  if (_pen.x + size.x > kPageSize.x) _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
  if (_pages.empty() || _pen.y + size.y > kPageSize.y) {
    FreeLeastUsed();
    _pages.push_back({.texture = Texture::FromPixels(Pixels::Filled(kPageSize.x, kPageSize.y, kClear))});
    _pen = Vec2(0);
    _rowHeight = 0;
  }
  _pages.back().lastUse = _picture;
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_pen, _pen + Vec2(size.x, 0));
}

void GlyphAtlas::FreeLeastUsed() {
  while (std::ssize(_pages) >= kMostPages) {
    const auto least = std::ranges::min_element(_pages, {}, &Page::lastUse);
    if (least->lastUse == _picture) return;
    std::erase_if(_glyphs, [&](const auto& glyph) { return glyph.second.page == least->texture; });
    _pages.erase(least);
  }
}

}  // namespace engine
