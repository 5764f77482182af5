// The shapes that a draw list turns into triangles.

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/clipping.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
/// More repeats than this in one shape can only come from a mistaken size.
constexpr float kMostTiles = 10000;
/// A picture's patches are worth their triangles from so many pixels on the screen for each.
constexpr float kLeastPixelsPerPatch = 200;
const Rect kWhole{Vec2(0), Vec2(1)};

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

std::array<Vertex, 4> CornersOf(const Rect& rect, const Rect& part) {
  return {{{rect.min, part.min},
           {{rect.max.x, rect.min.y}, {part.max.x, part.min.y}},
           {rect.max, part.max},
           {{rect.min.x, rect.max.y}, {part.min.x, part.max.y}}}};
}

/// The four lines that cut a length into border, middle and border. Borders that do not fit shrink alike.
std::array<float, 4> Cuts(float from, float to, float first, float last) {
  const float fit = first + last > 0 ? Clamp01((to - from) / (first + last)) : 0;
  return {from, from + first * fit, to - last * fit, to};
}

/// Cuts away what shows any of its picture beyond this part.
void ClipToPart(std::vector<Vertex>& polygon, std::vector<Vertex>& spare, const Rect& part) {
  for (const int axis : {0, 1}) {
    ClipPolygon(polygon, spare, [&](const Vertex& vertex) { return vertex.uv[axis] - part.min[axis]; });
    ClipPolygon(polygon, spare, [&](const Vertex& vertex) { return part.max[axis] - vertex.uv[axis]; });
  }
}

/// The rectangle that a cover of one upright patch is, in fractions of its picture.
std::optional<Rect> OneRectangle(std::span<const Picture::Patch> cover) {
  if (cover.size() != 1) return std::nullopt;
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2& corner : cover[0]) bounds = bounds.Joined({corner, corner});
  for (const Vec2& corner : cover[0]) {
    const bool onSides = corner.x == bounds.min.x || corner.x == bounds.max.x;
    if (!onSides || (corner.y != bounds.min.y && corner.y != bounds.max.y)) return std::nullopt;
  }
  return bounds;
}

/// The largest upright rectangle around the middle of the mapped one that lies within it, so that a turned or
/// slanted picture hides what is behind that much of it. A point of the mapped rectangle is `middle + a s + b t`
/// with `|s|, |t| <= 1`; an upright one of half sizes (X, Y) lies within it where its corners do, which holds while
/// X and Y keep under two lines. The most area under them is at a line's own best or where the two lines meet.
Rect InscribedUpright(const Affine& map, const Rect& rect) {
  const Vec2 middle = map * ((rect.min + rect.max) / 2.f);
  const Vec2 a = map.Direction({rect.Size().x / 2, 0});
  const Vec2 b = map.Direction({0, rect.Size().y / 2});
  const float bound = std::abs(a.x * b.y - a.y * b.x);
  const std::array<Vec2, 2> lines{Vec2(std::abs(b.y), std::abs(b.x)), Vec2(std::abs(a.y), std::abs(a.x))};
  const auto fits = [&](Vec2 half) {
    return std::ranges::all_of(lines, [&](Vec2 line) { return glm::dot(line, half) <= bound * 1.0001f; });
  };
  Vec2 best{0};
  const auto consider = [&](Vec2 half) {
    if (half.x >= 0 && half.y >= 0 && half.x * half.y > best.x * best.y && fits(half)) best = half;
  };
  for (const Vec2& line : lines) {
    if (line.x > 0 && line.y > 0) consider(bound / (2.f * line));
  }
  const float crossing = lines[0].x * lines[1].y - lines[1].x * lines[0].y;
  if (crossing != 0) {
    consider(Vec2(lines[1].y - lines[0].y, lines[0].x - lines[1].x) * (bound / crossing));
  }
  return {middle - best, middle + best};
}

/// How many more of its pixels than the baker's two a core keeps from anything less than opaque, for a picture drawn
/// with so many of its pixels to one of the screen's. Filtering mixes in the next pixel; drawn smaller, the page's
/// smaller copies mix in up to four and then eight. Each cover also ends a screen's pixel short of where it reaches,
/// which is that many of the picture's.
float ExtraCoreMargin(float texelsPerPixel) {
  constexpr float kBakedMargin = 1;
  const float reach = texelsPerPixel <= 1.4f ? 0.5f : texelsPerPixel <= 2.8f ? 3.f : 6.f;
  return std::max(0.f, reach - kBakedMargin - texelsPerPixel);
}

/// The core, in fractions of a picture of this many pixels, kept so many more pixels from its edges. Where it reaches
/// the picture's own edge, as a tile's or an opaque picture's does, what lies beyond goes on as it is.
Rect Narrowed(const Rect& core, Vec2 pixelSize, float margin) {
  if (margin <= 0) return core;
  const Vec2 by = margin / pixelSize;
  return {{core.min.x > 0 ? core.min.x + by.x : core.min.x, core.min.y > 0 ? core.min.y + by.y : core.min.y},
          {core.max.x < 1 ? core.max.x - by.x : core.max.x, core.max.y < 1 ? core.max.y - by.y : core.max.y}};
}

/// Visits the bottom left corner of each whole-numbered square that the rectangle touches.
template <class Visitor>
void ForEachCell(const Rect& rect, Visitor visit) {
  const Vec2 first = glm::floor(rect.min);
  const Vec2 count = glm::ceil(rect.max) - first;
  if (!(count.x > 0 && count.y > 0)) return;
  if (count.x * count.y > kMostTiles) throw std::out_of_range("a picture repeats too often");
  for (int row = 0; row < static_cast<int>(count.y); ++row) {
    for (int column = 0; column < static_cast<int>(count.x); ++column) visit(first + Vec2(column, row));
  }
}

}  // namespace

void DrawList::Sprite(const Picture& picture, const Affine& pose, const Paint& paint) {
  Quad(picture, pose, picture.Bounds(), paint);
}

void DrawList::Quad(const Picture& picture, const Affine& pose, const Rect& rect, const Paint& paint,
                    const Rect& part) {
  // Ink within one upright rectangle is drawn as that smaller quad, which what lies in front can then cut away.
  if (const std::optional<Rect> ink = OneRectangle(picture.Cover()); ink && part.Size().x > 0 && part.Size().y > 0) {
    const Rect kept{glm::max(part.min, ink->min), glm::min(part.max, ink->max)};
    if (!(kept.min.x < kept.max.x && kept.min.y < kept.max.y)) return;
    const auto inRect = [&](Vec2 fraction) {
      return glm::mix(rect.min, rect.max, (fraction - part.min) / part.Size());
    };
    return DrawQuad(picture, pose, {inRect(kept.min), inRect(kept.max)}, paint, kept, {});
  }
  DrawQuad(picture, pose, rect, paint, part, picture.Cover());
}

void DrawList::DrawQuad(const Picture& picture, const Affine& pose, const Rect& rect, const Paint& paint,
                        const Rect& part, std::span<const Picture::Patch> cover) {
  const Affine map = _view * pose;
  if (!cover.empty() && part.Size().x > 0 && part.Size().y > 0) {
    const Vec2 wholeSize = rect.Size() / part.Size();
    const float pixels = std::abs((map.x.x * map.y.y - map.x.y * map.y.x) * wholeSize.x * wholeSize.y);
    if (pixels >= kLeastPixelsPerPatch * static_cast<float>(cover.size())) {
      Patches(picture, pose, rect, paint, part);
    } else {
      AddTriangles(&picture, pose, CornersOf(rect, part), kQuadIndices, paint);
    }
  } else {
    AddTriangles(&picture, pose, CornersOf(rect, part), kQuadIndices, paint);
    const bool large = AreaOf(map.Bounds(rect)) >= kLeastHiddenArea;
    // Under upright clips, what is kept of an upright quad is still one, and still hides what it covers.
    const Batch* batch =
        large && _latestBatch != kNoBatch && map.x.y == 0 && map.y.x == 0 ? &_batches[_latestBatch] : nullptr;
    const std::optional<Rect> clip = batch && batch->indices.size() > _latestIndex ? UprightClip() : std::nullopt;
    if (clip) {
      _uprights.push_back({.batch = _latestBatch,
                           .start = _latestIndex,
                           .end = batch->indices.size(),
                           .from = map * rect.min,
                           .to = map * rect.max,
                           .uvFrom = _latestPicture->ToTexture(part.min),
                           .uvTo = _latestPicture->ToTexture(part.max),
                           .color = batch->points.back().color,
                           .clip = *clip});
    }
  }

  // What its opaque middles cover need not be drawn behind it, upright or turned.
  const std::optional<Rect> covering = CoveringClip(paint);
  if (picture.Cores().empty() || !covering) return;
  const auto inRect = [&](Vec2 fraction) { return glm::mix(rect.min, rect.max, (fraction - part.min) / part.Size()); };
  const Vec2 texels = part.Size() * picture.PixelSize();
  const Vec2 pixels = glm::abs(rect.Size()) * Vec2(glm::length(map.x), glm::length(map.y));
  const float margin = ExtraCoreMargin(std::max(texels.x / pixels.x, texels.y / pixels.y));
  // The pixels of all the picture on the screen, against which the largest cores come first.
  const float wholeArea = std::abs(map.Determinant() * rect.Size().x * rect.Size().y / (part.Size().x * part.Size().y));
  for (const Rect& narrowed : picture.Cores()) {
    if (AreaOf(narrowed) * wholeArea < kLeastCoverArea) break;
    const Rect whole = Narrowed(narrowed, picture.PixelSize(), margin);
    const Rect core{glm::max(whole.min, part.min), glm::min(whole.max, part.max)};
    if (core.min.x < core.max.x && core.min.y < core.max.y) {
      AddCoverOf(picture, map, *covering, {inRect(core.min), inRect(core.max)}, rect);
    }
  }
}

std::optional<Rect> DrawList::CoveringClip(const Paint& paint) const {
  const bool covering = paint.tint.a * _base.tint.a >= 1 && !paint.additive && !_base.additive;
  return covering ? std::optional(WithinClips()) : std::nullopt;
}

void DrawList::AddCoverOf(const Picture& picture, const Affine& map, const Rect& clip, const Rect& core,
                          const Rect& whole) {
  const auto clipped = [&](const Rect& shown) {
    return Rect{glm::max(shown.min, clip.min), glm::min(shown.max, clip.max)};
  };
  const bool upright = map.x.y == 0 && map.y.x == 0;
  const Rect hidden = clipped(upright ? map.Bounds(core) : InscribedUpright(map, core));
  if (!(hidden.min.x < hidden.max.x && hidden.min.y < hidden.max.y)) return;
  if (upright && picture.IsOpaque()) {
    const Rect band = clipped(map.Bounds(whole));
    if (band.min.x <= 0 && band.max.x >= _screen.max.x) _opaqueBands.push_back(band);
  }
  if (AreaOf(hidden) >= kLeastCoverArea) AddCover(hidden);
}

void DrawList::Patches(const Picture& picture, const Affine& pose, const Rect& rect, const Paint& paint,
                       const Rect& part) {
  _mesh.clear();
  _meshIndices.clear();
  const std::span<const Picture::Patch> cover = picture.Cover();
  if (part == kWhole) {
    // Each patch whole, as a fan of two triangles: the usual case of a tile, laid without cutting.
    _mesh.resize(cover.size() * 4);
    _meshIndices.resize(cover.size() * 6);
    for (size_t i = 0; i < cover.size(); ++i) {
      for (size_t corner = 0; corner < 4; ++corner) _mesh[i * 4 + corner] = {.uv = cover[i][corner]};
      const int first = static_cast<int>(i * 4);
      std::ranges::copy(std::array{first, first + 1, first + 2, first, first + 2, first + 3}, &_meshIndices[i * 6]);
    }
  } else {
    // Of a tile cut at the edge of the screen, most patches lie wholly inside the part or wholly outside it.
    for (const Picture::Patch& patch : cover) {
      Rect span{patch[0], patch[0]};
      for (const Vec2& corner : patch) span = span.Joined({corner, corner});
      if (!span.Overlaps(part)) continue;
      _polygon.clear();
      for (const Vec2& corner : patch) _polygon.push_back({.uv = corner});
      if (!part.Contains(span.min) || !part.Contains(span.max)) ClipToPart(_polygon, _spare, part);
      AddPolygonToMesh();
    }
  }
  // Mixing is exact at both ends, so that tiles meet without a seam.
  for (Vertex& vertex : _mesh) vertex.position = glm::mix(rect.min, rect.max, (vertex.uv - part.min) / part.Size());
  AddTriangles(&picture, pose, _mesh, _meshIndices, paint);
}

void DrawList::AddPolygonToMesh() {
  const int first = static_cast<int>(_mesh.size());
  _mesh.insert(_mesh.end(), _polygon.begin(), _polygon.end());
  for (int last = first + 2; last < std::ssize(_mesh); ++last) {
    _meshIndices.push_back(first);
    _meshIndices.push_back(last - 1);
    _meshIndices.push_back(last);
  }
}

void DrawList::Fill(const Affine& pose, const Rect& rect, const Paint& paint) {
  AddTriangles(nullptr, pose, CornersOf(rect, {}), kQuadIndices, paint);
}

void DrawList::NineSlice(const Picture& picture, const Affine& pose, const Rect& rect, const Paint& paint,
                         float borderScale) {
  const auto [left, top, right, bottom] = picture.Slices();
  const auto xs = Cuts(rect.min.x, rect.max.x, left * borderScale, right * borderScale);
  const auto ys = Cuts(rect.min.y, rect.max.y, bottom * borderScale, top * borderScale);
  const auto us = Cuts(0, 1, left / picture.Size().x, right / picture.Size().x);
  const auto vs = Cuts(0, 1, bottom / picture.Size().y, top / picture.Size().y);

  std::array<Vertex, 16> grid;
  for (int i = 0; i < 16; ++i) grid[i] = {{xs[i % 4], ys[i / 4]}, {us[i % 4], vs[i / 4]}};
  std::array<int, 9 * 6> indices;
  auto next = indices.begin();
  for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
    for (const int step : {0, 1, 5, 0, 5, 4}) *next++ = corner + step;
  }
  AddTriangles(&picture, pose, grid, indices, paint);

  // The middle hides what lies behind it as a stretched picture's does, wherever the slicing moves it.
  const auto place = [](float fraction, const std::array<float, 4>& from, const std::array<float, 4>& to) {
    size_t cell = 0;
    while (cell < 2 && fraction > from[cell + 1]) ++cell;
    const float span = from[cell + 1] - from[cell];
    return std::lerp(to[cell], to[cell + 1], span > 0 ? Clamp01((fraction - from[cell]) / span) : 0.f);
  };
  const std::optional<Rect> covering = CoveringClip(paint);
  if (!covering) return;
  // The borders are drawn at their own scale and the rest stretched or squeezed: the smaller of them decides.
  const Affine map = _view * pose;
  const Vec2 pixelsPerUnit{glm::length(map.x), glm::length(map.y)};
  const Vec2 borders = picture.PixelSize() / picture.Size() / (pixelsPerUnit * borderScale);
  const Vec2 whole = picture.PixelSize() / (glm::abs(rect.Size()) * pixelsPerUnit);
  const float margin = ExtraCoreMargin(std::max({borders.x, borders.y, whole.x, whole.y}));
  const float wholeArea = std::abs(map.Determinant() * rect.Size().x * rect.Size().y);
  for (const Rect& whole : picture.Cores()) {
    if (AreaOf(whole) * wholeArea < kLeastCoverArea) break;
    const Rect core = Narrowed(whole, picture.PixelSize(), margin);
    if (!(core.min.x < core.max.x && core.min.y < core.max.y)) continue;
    AddCoverOf(picture, map, *covering,
               {{place(core.min.x, us, xs), place(core.min.y, vs, ys)},
                {place(core.max.x, us, xs), place(core.max.y, vs, ys)}},
               rect);
  }
}

Rect DrawList::VisiblePart(const Affine& pose, const Rect& rect) const {
  const Rect seen = (_view * pose).Inverse().Bounds(_screen);
  return {glm::max(rect.min, seen.min), glm::min(rect.max, seen.max)};
}

void DrawList::Tiles(const Picture& picture, const Affine& pose, const Rect& rect, Vec2 tileSize, const Paint& paint,
                     Vec2 offset) {
  const Rect shown = VisiblePart(pose, rect);
  if (!(tileSize.x > 0 && tileSize.y > 0 && shown.Size().x > 0 && shown.Size().y > 0)) return;
  const Vec2 origin = rect.min - glm::fract(offset) * tileSize;
  const Rect tiles{(shown.min - origin) / tileSize, (shown.max - origin) / tileSize};
  ForEachCell(tiles, [&](Vec2 cell) {
    const Rect part{glm::max(cell, tiles.min), glm::min(cell + 1.f, tiles.max)};
    Quad(picture, pose, {origin + part.min * tileSize, origin + part.max * tileSize}, paint,
         {part.min - cell, part.max - cell});
  });
}

void DrawList::RepeatingTriangles(const Picture& picture, const Affine& pose, std::span<const Vertex> vertices,
                                  std::span<const int> indices, const Paint& paint) {
  // A picture in an atlas cannot wrap, so each triangle is cut where the picture begins again. Only those on the
  // screen are cut, for most of a long ribbon may lie off it.
  _mesh.clear();
  _meshIndices.clear();
  const Affine map = _view * pose;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::array<Vertex, 3> triangle;
    Rect span{Vec2(kInfinity), Vec2(-kInfinity)};
    Rect seen{Vec2(kInfinity), Vec2(-kInfinity)};
    for (size_t corner = 0; corner < 3; ++corner) {
      const auto index = static_cast<size_t>(indices[i + corner]);
      if (index >= vertices.size()) throw std::out_of_range("a triangle names a vertex that is not there");
      triangle[corner] = vertices[index];
      span = span.Joined({vertices[index].uv, vertices[index].uv});
      const Vec2 position = map * vertices[index].position;
      seen = seen.Joined({position, position});
    }
    if (!FindCuttingEdges(seen)) continue;
    const Vec2 first = glm::floor(span.min);
    if (span.max.x <= first.x + 1 && span.max.y <= first.y + 1) {
      // Within one repeat of the picture there is nothing to cut.
      _polygon.assign(triangle.begin(), triangle.end());
      for (Vertex& vertex : _polygon) vertex.uv -= first;
      AddPolygonToMesh();
      continue;
    }
    // Row by row, and along each row, the piece in one repeat is cut off what is left, so that each line between
    // repeats is cut once. A triangle may take all its colour from one line.
    const Vec2 last = glm::max(glm::ceil(span.max) - 1.f, first);
    if ((last.x - first.x + 1) * (last.y - first.y + 1) > kMostTiles)
      throw std::out_of_range("a picture repeats too often");
    _rest.assign(triangle.begin(), triangle.end());
    for (float row = first.y; row <= last.y && _rest.size() >= 3; ++row) {
      if (row < last.y) {
        SplitPolygon(_rest, _row, _spare, [&](const Vertex& vertex) { return vertex.uv.y - (row + 1); });
      } else {
        _row.swap(_rest);
      }
      for (float column = first.x; column <= last.x && _row.size() >= 3; ++column) {
        if (column < last.x) {
          SplitPolygon(_row, _polygon, _spare, [&](const Vertex& vertex) { return vertex.uv.x - (column + 1); });
        } else {
          _polygon.swap(_row);
        }
        if (_polygon.size() < 3) continue;
        for (Vertex& vertex : _polygon) vertex.uv -= Vec2(column, row);
        AddPolygonToMesh();
      }
    }
  }
  AddTriangles(&picture, pose, _mesh, _meshIndices, paint);
}

}  // namespace engine
