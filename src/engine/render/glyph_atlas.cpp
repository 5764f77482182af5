/*
 * Turns a text, face and size into a place on a shared texture page, and remembers it under a key
 * of face, stepped size, outline and text. `Find` answers from that map, and on a miss takes a
 * rendering a worker has finished or renders on the spot. `Prepare` and `PrepareAhead` fill the
 * map beforehand, the latter over several frames through `_ahead`. All of them end in `Place`,
 * which writes at the pen that `Reserve` moves along the last page. Workers only render letters
 * and fill blank pixels; the map, the pages and the pen are touched by the calling thread alone.
 */
#include "engine/render/glyph_atlas.h"

#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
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

// Rounds a size up to one of three steps for each doubling, so that near sizes share one
// rendering. For 21, log2 times 3 is about 13.18, which goes up to 14, and two to the power 14/3
// rounds to 25; a 25 gives 25 too. The comparison is written so that a size that is not a number
// falls to the least.
int SteppedSize(float pixelSize) {
  const float size = pixelSize > kLeastSize ? std::min(pixelSize, kGreatestSize) : kLeastSize;
  // A size just above a step, by the rounding of the sum that made it, is taken for that step.
  constexpr float kRounding = 1e-4f;
  return static_cast<int>(
      std::lround(std::exp2(std::ceil(std::log2(size) * kSizesPerDoubling - kRounding) / kSizesPerDoubling)));
}

Pixels BlankPage() { return Pixels::Filled(kPageSize.x, kPageSize.y, kClear); }

}  // namespace

// The outline becomes whole pixels of the stepped size, rounded up, so that a thin one does not
// vanish: 0.05 at size 25 is 1.25 and becomes 2. Zero stays zero and keeps plain letters apart
// from outlined ones.
GlyphAtlas::Key GlyphAtlas::KeyOf(int face, const std::string& text, float pixelSize, float outline) {
  const int size = SteppedSize(pixelSize);
  return {face, size, static_cast<int>(std::ceil(Clamp01(outline) * static_cast<float>(size))), text};
}

void GlyphAtlas::BeginPicture() {
  // The last page is the one being filled, so it stays.
  while (std::ssize(_pages) > kMostPages) {
    const auto least = std::ranges::min_element(_pages.begin(), _pages.end() - 1, {}, &Page::lastUse);
    // The counter still names the picture that has just ended. If even the least used page served
    // it, all the earlier ones did, and none can go.
    if (least->lastUse == _picture) break;
    Forget(least);
  }
  // Raised only after the pages are judged; raised earlier, no page would seem to be in use.
  ++_picture;
}

const Picture* GlyphAtlas::Find(int face, const std::string& text, float pixelSize, float outline) {
  const Key key = KeyOf(face, text, pixelSize, outline);
  auto found = _glyphs.find(key);
  if (found == _glyphs.end()) {
    if (const Fonts::Rendering* ahead = MadeAhead(key)) {
      Add(key, *ahead);
    } else {
      std::optional<Picture> made = Make(face, text, std::get<1>(key), std::get<2>(key));
      // A blank is stored as well, with no picture and no page, so that a space is not rendered
      // anew at each call.
      _glyphs.emplace(key, Glyph{.picture = made, .page = made ? made->GetTexture() : nullptr});
    }
    found = _glyphs.find(key);
  }
  const Glyph& glyph = found->second;
  if (!glyph.picture) return nullptr;
  // The mark keeps the page from being freed while this picture is still being drawn. A blank has
  // a null page, and has returned already.
  for (Page& page : _pages) {
    if (page.texture == glyph.page) page.lastUse = _picture;
  }
  return &*glyph.picture;
}

void GlyphAtlas::Prepare(const Wanted& glyphs) {
  std::vector<Key> keys;
  std::vector<Fonts::Order> orders;
  for (const auto& [face, text, pixelSize, outline] : glyphs) {
    Key key = KeyOf(face, text, pixelSize, outline);
    // Sizes 21 and 25 step to the same key, so duplicates are sought by key and not by what was
    // asked for. `keys` and `orders` grow together, since the renderings are matched to the keys
    // by index below.
    if (_glyphs.contains(key) || std::ranges::find(keys, key) != keys.end()) continue;
    if (const Fonts::Rendering* ahead = MadeAhead(key)) {
      Add(key, *ahead);
      continue;
    }
    orders.push_back({.face = face, .text = text, .size = std::get<1>(key), .outline = std::get<2>(key)});
    keys.push_back(std::move(key));
  }
  // When drawing, one is as quick when it is found.
  if (orders.size() < 2) return;
  const ProfileSection section("glyphs");
  const std::vector<Fonts::Rendering> renderings = Global<Fonts>().RenderAll(orders);
  for (size_t i = 0; i < keys.size(); ++i) Add(keys[i], renderings[i]);
}

size_t GlyphAtlas::PrepareAhead(const Wanted& glyphs) {
  PlaceMadeAhead();
  std::vector<Key> keys;
  std::vector<Fonts::Order> orders;
  for (const auto& [face, text, pixelSize, outline] : glyphs) {
    Key key = KeyOf(face, text, pixelSize, outline);
    if (_glyphs.contains(key) || IsMadeAhead(key) || std::ranges::find(keys, key) != keys.end()) continue;
    orders.push_back({.face = face, .text = text, .size = std::get<1>(key), .outline = std::get<2>(key)});
    keys.push_back(std::move(key));
  }
  // Counted after the placing above, so it is what is left. With 10 keys of which 4 are placed,
  // and 2 new ones, the answer is 8.
  const size_t waiting = _ahead ? _ahead->keys.size() - _ahead->placed : 0;
  // One batch runs at a time. While it lasts, new glyphs are counted but not kept, so the caller
  // has to ask for them again.
  if (!_ahead && !orders.empty()) {
    const ProfileSection section("glyphs asked for");
    _ahead = Ahead{.keys = std::move(keys), .making = Global<Fonts>().RenderAhead(std::move(orders))};
    MakePageAhead();
    return _ahead->keys.size();
  }
  return waiting + keys.size();
}

void GlyphAtlas::PlaceMadeAhead() {
  /// So many of the made pixels are placed in a frame, and at least one glyph.
  constexpr size_t kPixelsAFrame = 128 * 128;
  if (!HasMadeAhead() || !_ahead) return;
  // The page that they go on is made ahead as well; placing them before it is ready would wait for it.
  if (_blankPage.valid() && _blankPage.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const ProfileSection section("glyphs placed");
  auto& ahead = *_ahead;
  // The sum is checked before a glyph is added, so one of any size gets through. With glyphs of
  // 100 by 100 pixels, two are placed in a frame: 10000 is below the 16384, 20000 is not.
  for (size_t pixels = 0; ahead.placed < ahead.keys.size() && pixels < kPixelsAFrame; ++ahead.placed) {
    const Key& key = ahead.keys[ahead.placed];
    const Fonts::Rendering& rendering = ahead.made[ahead.placed];
    pixels += rendering.pixels.rgba.size() / Pixels::kChannels;
    // `Find` or `Prepare` may have placed it out of turn; a second placing would waste room on the
    // page.
    if (!_glyphs.contains(key)) Add(key, rendering);
  }
  if (ahead.placed == ahead.keys.size()) _ahead.reset();
}

bool GlyphAtlas::HasMadeAhead() {
  if (!_ahead) return false;
  // `get` leaves the future invalid, so an invalid one means that the renderings have been taken
  // already and must not be asked for again.
  if (!_ahead->making.valid()) return true;
  if (_ahead->making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  try {
    _ahead->made = _ahead->making.get();
  } catch (const std::exception& failure) {
    Log::Error("Glyphs could not be made ahead: {}", failure.what());
    // With the batch dropped, its glyphs count as new again, and are made when next asked for or
    // drawn.
    _ahead.reset();
    return false;
  }
  MakePageAheadFor(std::span(_ahead->made).subspan(_ahead->placed));
  return true;
}

const Fonts::Rendering* GlyphAtlas::MadeAhead(const Key& key) {
  // `IsMadeAhead` is true of a glyph still in the making too, so the second test is needed. That
  // one may drop `_ahead` on a failure, so the iterator is sought only afterwards.
  if (!IsMadeAhead(key) || !HasMadeAhead() || !_ahead) return nullptr;
  const auto at = std::find(_ahead->keys.begin() + static_cast<ptrdiff_t>(_ahead->placed), _ahead->keys.end(), key);
  return &_ahead->made[at - _ahead->keys.begin()];
}

bool GlyphAtlas::IsMadeAhead(const Key& key) const {
  return _ahead && std::find(_ahead->keys.begin() + static_cast<ptrdiff_t>(_ahead->placed), _ahead->keys.end(), key) !=
                       _ahead->keys.end();
}

// The key must not be in the map yet, for `emplace` leaves an existing glyph as it is.
void GlyphAtlas::Add(const Key& key, const Fonts::Rendering& rendering) {
  ++_renderings;
  std::optional<Picture> placed = Place(rendering, key);
  _glyphs.emplace(key, Glyph{.picture = placed, .page = placed ? placed->GetTexture() : nullptr});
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
    // Too large for a page, it is rendered at half the size, again and again until it fits or the
    // size is 1. The outline is halved upwards, so 5 becomes 3 and 1 stays 1. The caller still
    // files the result under the size first asked for.
    return size > 1 ? Make(face, text, size / 2, (outline + 1) / 2) : std::nullopt;
  }
  const Vec2 corner = Reserve(extent);
  // Read after `Reserve`, which may have begun a new page.
  const std::shared_ptr<Texture>& page = _pages.back().texture;
  page->Write(corner, pixels);
  // Bounds count upwards from the baseline, pixels downwards from the top. With the origin at (2,
  // 30) in a picture 36 high, the bottom left is (-2, -6); at size 32 that is 6/32 of a type size
  // below the baseline. Dividing by the size really rendered keeps a halved glyph as large on the
  // screen, only less sharp.
  const Vec2 bottomLeft(-origin.x, origin.y - extent.y);
  const auto unit = static_cast<float>(size);
  return Picture({.texture = page,
                  .area = {corner, corner + extent},
                  .bounds = {bottomLeft / unit, (bottomLeft + extent) / unit}});
}

// Fills the page in rows, left to right. With the pen at (1000, 0) and a row 40 high, a glyph 50
// wide goes to (0, 40). The size must fit on an empty page, which `Place` has checked.
Vec2 GlyphAtlas::Reserve(Vec2 size) {
  if (_pen.x + size.x > kPageSize.x) _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
  if (_pages.empty() || _pen.y + size.y > kPageSize.y) {
    const ProfileSection section("glyph page");
    std::shared_ptr<Texture> freed = FreeLeastUsed();
    if (freed) {
      freed->Clear();  // far quicker than a page of new memory, and a new one for the graphics card
    } else {
      // Takes the memory made ahead, waiting if the worker is not done, and leaves the future free
      // for another page.
      freed = Texture::FromPixels(_blankPage.valid() ? _blankPage.get() : BlankPage());
    }
    _pages.push_back({.texture = std::move(freed)});
    _pen = Vec2(0);
    _rowHeight = 0;
  }
  _pages.back().lastUse = _picture;
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_pen, _pen + Vec2(size.x, 0));
}

void GlyphAtlas::MakePageAhead() {
  if (_pages.empty() && !_blankPage.valid()) _blankPage = RunInBackground(BlankPage);
}

void GlyphAtlas::MakePageAheadFor(std::span<const Fonts::Rendering> renderings) {
  // A page to be freed is cleared rather than made, and there is nothing to make ahead.
  if (_blankPage.valid() || _pages.empty() || std::ssize(_pages) >= kMostPages) return;
  // The renderings are laid in rows as `Reserve` lays them.
  Vec2 pen = _pen;
  float rowHeight = _rowHeight;
  for (const Fonts::Rendering& rendering : renderings) {
    const Vec2 size(rendering.pixels.width, rendering.pixels.height);
    // Blanks take no room, and those too large will be rendered again at a smaller size, so
    // neither is counted.
    if (size.x == 0 || size.x > kPageSize.x || size.y > kPageSize.y) continue;
    if (pen.x + size.x > kPageSize.x) pen = {0, pen.y + std::exchange(rowHeight, 0)};
    if (pen.y + size.y > kPageSize.y) {
      _blankPage = RunInBackground(BlankPage);
      return;
    }
    rowHeight = std::max(rowHeight, size.y);
    pen.x += size.x;
  }
}

std::shared_ptr<Texture> GlyphAtlas::FreeLeastUsed() {
  std::shared_ptr<Texture> freed;
  while (std::ssize(_pages) >= kMostPages) {
    const auto least = std::ranges::min_element(_pages, {}, &Page::lastUse);
    // All pages serve the current picture, so the atlas grows beyond its limit until
    // `BeginPicture` trims it.
    if (least->lastUse == _picture) break;
    freed = Forget(least);
  }
  // If something else still holds the texture, clearing it would wipe what that holder shows, so a
  // new page is made instead.
  return freed.use_count() == 1 ? freed : nullptr;
}

std::shared_ptr<Texture> GlyphAtlas::Forget(std::vector<Page>::iterator page) {
  // Must come before the move, which empties the pointer compared here. It also lets go of the
  // glyphs' own shares of the texture, without which the use count could not fall to one. Pictures
  // that `Find` gave out from this page end here.
  std::erase_if(_glyphs, [&](const auto& glyph) { return glyph.second.page == page->texture; });
  std::shared_ptr<Texture> texture = std::move(page->texture);
  _pages.erase(page);
  return texture;
}

}  // namespace engine
