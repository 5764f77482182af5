// The list's own work: clipping triangles and sorting them into batches. The shapes are in draw_list_shapes.cpp.

#include "engine/render/draw_list.h"

#include <bit>
#include <cstring>

#include "engine/render/clipping.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// An opaque picture is worth a draw call of its own, without blending, from this share of the screen on; and it
/// keeps it only while so much of it is left once what is hidden is left out.
constexpr float kLeastUnblendedShare = 0.02f;
constexpr float kLeastOpaqueCallShare = 0.2f;
/// A batch remembers so many rectangles; the last one grows to hold the rest.
constexpr size_t kMostPieces = 48;
/// With more of a picture's pixels than this to one of the screen's, some are skipped and its outlines break up.
constexpr float kMostTexelsPerPixel = 7.5f;
/// On what covers fewer pixels than this, such as a fading spark, nobody sees that.
constexpr float kLeastNoticedArea = 1000;
/// Shapes and triangles that may be looked at for a shared edge in any batch before all its edges are counted.
constexpr size_t kLeastEdgeLooks = 256;
/// A gap between opaque pictures, in pixels, that is only rounding.
constexpr float kHairline = 0.01f;

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs(Cross(b - a, c - a)) / 2; }

/// Premultiplied colour without alpha adds light, so additive and covering triangles share a batch.
Color Premultiplied(const Color& color, bool additive) {
  const float alpha = Clamp01(color.a);
  return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha};
}

DrawList::Point PointOf(const Vertex& corner) {
  const Color& color = corner.color;
  return {corner.position,
          {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
          {Clamp01(corner.uv.x), Clamp01(corner.uv.y)}};
}

/// Goes by one triangle, whose corners are on the screen and in the texture.
bool IsShrunk(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
  const float texels = TriangleArea(a.uv, b.uv, c.uv) * texture.Size().x * texture.Size().y;
  return texels > kMostTexelsPerPixel * TriangleArea(a.position, b.position, c.position);
}

bool Overlaps(const DrawList::Batch& batch, const Rect& bounds) {
  return batch.bounds.Overlaps(bounds) &&
         std::ranges::any_of(batch.pieces, [&](const Rect& piece) { return piece.Overlaps(bounds); });
}

void AddPiece(DrawList::Batch& batch, const Rect& bounds) {
  batch.bounds = batch.bounds.Joined(bounds);
  if (!batch.pieces.empty()) {
    Rect& last = batch.pieces.back();
    const Rect joined = last.Joined(bounds);
    if (batch.pieces.size() == kMostPieces || AreaOf(joined) <= AreaOf(last) + AreaOf(bounds)) {
      last = joined;
      return;
    }
  }
  batch.pieces.push_back(bounds);
}

/// The shape that the iterator stands at, or none past the last.
const DrawList::Batch::Run* RunAt(const DrawList::Batch& batch, std::vector<DrawList::Batch::Run>::const_iterator run) {
  return batch.runs.data() + (run - batch.runs.cbegin());
}

/// Where the run of triangles from `start` that fans out from its first corner ends, before `stop`.
size_t FanEnd(std::span<const int> indices, size_t start, size_t stop = SIZE_MAX) {
  stop = std::min(stop, indices.size());
  size_t end = start + 3;
  while (end + 2 < stop && indices[end] == indices[start] && indices[end + 1] == indices[end - 1]) end += 3;
  return end;
}

/// Whether the polygon turns one way at every corner, so that a fan from any corner fills it.
bool IsConvex(std::span<const Vertex> polygon) {
  float turns = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i].position;
    const Vec2 b = polygon[(i + 1) % polygon.size()].position;
    const Vec2 c = polygon[(i + 2) % polygon.size()].position;
    const float turn = Cross(b - a, c - b);
    if (turn * turns < 0) return false;
    if (turns == 0) turns = turn;
  }
  return true;
}

size_t HashOf(const std::array<float, 4>& edge) {
  uint64_t hash = 0;
  for (const float number : edge) hash = (hash ^ std::bit_cast<uint32_t>(number)) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(hash ^ (hash >> 29));
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  _screen = {Vec2(0), screenSize};
  _coversMade = 0;
  _twins.clear();
  _base = {};
  _clipEdges = {{{1, 0}, 0}, {{0, 1}, 0}, {{-1, 0}, -screenSize.x}, {{0, -1}, -screenSize.y}};
  _clipStarts.clear();
  _clipInsides.clear();
  SetView({});
  Clear(kBlack);
}

void DrawList::SetView(const Affine& toScreen) {
  _toScreen = toScreen;
  _view = Affine{{1, 0}, {0, -1}, {0, _screen.max.y}} * toScreen;
}

void DrawList::Recycle() {
  // A frame's batches hold many thousands of corners, which would otherwise be allocated anew as each one grows.
  for (Batch& batch : _batches) {
    batch.texture.reset();
    batch.points.clear();
    batch.indices.clear();
    batch.pieces.clear();
    batch.sources.clear();
    batch.runs.clear();
    _spareBatches.push_back(std::move(batch));
  }
  _batches.clear();
}

void DrawList::Clear(Color background) {
  _background = background;
  Recycle();
  _opaqueBands.clear();
  _covers.clear();
  _uprights.clear();
  _drawnArea = 0;
}

float DrawList::PixelsPerUnit(const Affine& pose) const {
  const Affine map = _view * pose;
  return std::max(glm::length(map.x), glm::length(map.y));
}

void DrawList::PushClip(const Affine& pose, const Rect& rect) {
  PushClip(pose, std::array{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)});
}

void DrawList::PushClip(const Affine& pose, std::span<const Vec2> outline) {
  _clipStarts.push_back(_clipEdges.size());
  const Affine map = _view * pose;
  const auto corner = [&](size_t i) { return map * outline[i % outline.size()]; };
  float winding = 0;
  for (size_t i = 0; i < outline.size(); ++i) winding += Cross(corner(i) - corner(0), corner(i + 1) - corner(0));
  if (winding == 0) {
    _clipEdges.push_back({Vec2(0), 1});  // an outline without area keeps nothing
    _clipInsides.push_back({Vec2(0), Vec2(0)});
    return;
  }
  Rect bounds{corner(0), corner(0)};
  Vec2 middle(0);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 along = Normalized(corner(i + 1) - corner(i));
    const Vec2 inward = Vec2(-along.y, along.x) * glm::sign(winding);
    _clipEdges.push_back({inward, glm::dot(inward, corner(i))});
    bounds = bounds.Joined({corner(i), corner(i)});
    middle += corner(i) / static_cast<float>(outline.size());
  }
  // The outline's bounds about its middle, shrunk until each corner is inside every edge: the whole of an upright
  // rectangle, and of an oval the rectangle whose corners touch it.
  const Vec2 half = bounds.Size() / 2.f;
  float share = 1;
  for (size_t i = _clipStarts.back(); i < _clipEdges.size(); ++i) {
    const Edge& edge = _clipEdges[i];
    const float reach = std::abs(edge.normal.x) * half.x + std::abs(edge.normal.y) * half.y;
    if (reach > 0) share = std::min(share, (glm::dot(edge.normal, middle) - edge.distance) / reach);
  }
  share = std::max(share, 0.f);
  _clipInsides.push_back({middle - share * half, middle + share * half});
}

void DrawList::PopClip() {
  if (_clipStarts.empty()) throw std::logic_error("there is no clip to pop");
  _clipEdges.resize(_clipStarts.back());
  _clipStarts.pop_back();
  _clipInsides.pop_back();
}

namespace {

/// What each of a channel's 256 values becomes when multiplied by one factor and rounded. A dim holds its factor
/// for frame after frame, over thousands of corners, so the products are worked out again only when it changes.
class ScaledChannel {
 public:
  const std::array<uint8_t, 256>& By(float factor) {
    if (factor != _factor) {
      _factor = factor;
      for (size_t value = 0; value < _scaled.size(); ++value) {
        _scaled[value] = static_cast<uint8_t>(std::lround(static_cast<float>(value) * factor));
      }
    }
    return _scaled;
  }

 private:
  float _factor = -1;
  std::array<uint8_t, 256> _scaled{};
};

}  // namespace

void DrawList::DarkenBehind(Color factor) {
  const std::array<float, 3> by{Clamp01(factor.r), Clamp01(factor.g), Clamp01(factor.b)};
  thread_local std::array<ScaledChannel, 3> channels;
  const std::array<const std::array<uint8_t, 256>*, 3> scaled{&channels[0].By(by[0]), &channels[1].By(by[1]),
                                                              &channels[2].By(by[2])};
  const auto darken = [&scaled](std::array<uint8_t, 4>& color) {
    for (size_t i = 0; i < scaled.size(); ++i) color[i] = (*scaled[i])[color[i]];
  };
  for (Batch& batch : _batches) {
    for (Point& point : batch.points) darken(point.color);
  }
  // A quad that is cut around a cover later is drawn anew in its own colour.
  for (Upright& quad : _uprights) darken(quad.color);
  _background = {_background.r * by[0], _background.g * by[1], _background.b * by[2], _background.a};
}

void DrawList::Triangles(const Picture* picture, const Affine& pose, std::span<const Vertex> vertices,
                         std::span<const int> indices, const Paint& paint) {
  if ((paint.tint * _base.tint).a > 0 && indices.size() >= 3) {
    const auto [least, most] = std::ranges::minmax(indices.first(indices.size() / 3 * 3));
    if (least < 0 || most >= std::ssize(vertices))
      throw std::out_of_range("a triangle names a vertex that is not there");
  }
  AddTriangles(picture, pose, vertices, indices, paint);
}

void DrawList::AddTriangles(const Picture* picture, const Affine& pose, std::span<const Vertex> vertices,
                            std::span<const int> indices, const Paint& paint) {
  _latestBatch = kNoBatch;
  const Color tint = paint.tint * _base.tint;
  if (tint.a <= 0 || indices.size() < 3) return;
  indices = indices.first(indices.size() / 3 * 3);

  const Affine map = _view * pose;
  const bool additive = paint.additive || _base.additive;
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  bool solid = IsSolid(picture, paint);
  // Most shapes are of one colour, which is then worked out once.
  Color given = vertices.front().color;
  Color premultiplied = Premultiplied(given * tint, additive);
  _oneColour = true;
  _corners.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& vertex = vertices[i];
    const Vec2 position = map * vertex.position;
    if (!std::isfinite(position.x + position.y)) return;
    bounds = bounds.Joined({position, position});
    // By its bits, which is quicker; a colour that is equal only as numbers is merely worked out again.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (std::memcmp(&vertex.color, &given, sizeof(Color)) != 0) {
      given = vertex.color;
      premultiplied = Premultiplied(given * tint, additive);
      _oneColour = false;
    }
    solid = solid && given.a >= 1;
    _corners[i] = {position, picture ? vertex.uv : Vec2(0), premultiplied};
  }
  if (AreaOf(bounds) <= 0 || !FindCuttingEdges(bounds)) return;

  Batch& batch = BatchFor(picture, solid && AreaOf(bounds) >= kLeastUnblendedShare * AreaOf(_screen), bounds);
  if (picture) {
    picture = _latestPicture;
    for (Vertex& corner : _corners) corner.uv = picture->ToTexture(corner.uv);
  }
  AddPiece(batch, bounds);
  _latestBatch = static_cast<size_t>(&batch - _batches.data());
  _latestIndex = batch.indices.size();
  if (picture && !batch.shrunk && !picture->IsOpaque() && AreaOf(bounds) >= kLeastNoticedArea) {
    batch.shrunk = IsShrunk(*batch.texture, _corners[indices[0]], _corners[indices[1]], _corners[indices[2]]);
  }
  const float before = batch.area;
  if (_cuttingEdges.empty()) {
    AddWhole(batch, indices);
  } else {
    AddClipped(batch, indices);
  }
  _drawnArea += batch.area - before;
  batch.runs.push_back({_latestIndex, batch.indices.size(), bounds, batch.area - before});
}

std::optional<Rect> DrawList::UprightClip() const {
  Rect kept{Vec2(-kInfinity), Vec2(kInfinity)};
  for (const Edge& edge : _clipEdges) {
    if (edge.normal == Vec2(1, 0)) {
      kept.min.x = std::max(kept.min.x, edge.distance);
    } else if (edge.normal == Vec2(-1, 0)) {
      kept.max.x = std::min(kept.max.x, -edge.distance);
    } else if (edge.normal == Vec2(0, 1)) {
      kept.min.y = std::max(kept.min.y, edge.distance);
    } else if (edge.normal == Vec2(0, -1)) {
      kept.max.y = std::min(kept.max.y, -edge.distance);
    } else {
      return std::nullopt;
    }
  }
  return kept;
}

Rect DrawList::WithinClips() const {
  Rect within = _screen;
  for (const Rect& inside : _clipInsides) within = {glm::max(within.min, inside.min), glm::min(within.max, inside.max)};
  return within;
}

bool DrawList::IsSolid(const Picture* picture, const Paint& paint) const {
  return picture && picture->IsOpaque() && paint.tint.a * _base.tint.a >= 1 && !paint.additive && !_base.additive;
}

bool DrawList::FindCuttingEdges(const Rect& bounds) {
  _cuttingEdges.clear();
  // With no clip pushed, what lies within the screen is cut by nothing: most of what is drawn.
  if (_clipStarts.empty() && _screen.Contains(bounds.min) && _screen.Contains(bounds.max)) return true;
  for (const Edge& edge : _clipEdges) {
    const float centre = glm::dot(edge.normal, bounds.Centre()) - edge.distance;
    const float reach = glm::dot(glm::abs(edge.normal), bounds.Size()) / 2;
    if (centre + reach < 0) return false;
    if (centre - reach < 0) _cuttingEdges.push_back(edge);
  }
  return true;
}

DrawList::Batch& DrawList::BatchFor(const Picture* picture, bool opaque, const Rect& bounds) {
  // Triangles may join an earlier batch as long as they touch nothing that is drawn in between, and may be drawn
  // there from a copy of their picture that another file baked on its page.
  _latestPicture = picture;
  const Texture* texture = picture ? picture->GetTexture().get() : nullptr;
  std::span<const std::shared_ptr<const Picture>> twins;
  if (picture && picture->MayHaveTwins()) {
    auto known = _twins.find(picture);
    if (known == _twins.end()) known = _twins.emplace(picture, picture->Twins()).first;
    twins = known->second;
  }
  for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
    if (batch->opaque == opaque) {
      if (batch->texture.get() == texture) return *batch;
      for (const auto& twin : twins) {
        if (twin->GetTexture() != batch->texture) continue;
        _latestPicture = twin.get();
        return *batch;
      }
    }
    if (Overlaps(*batch, bounds)) break;
  }
  Batch batch;
  if (!_spareBatches.empty()) {
    batch = std::move(_spareBatches.back());
    _spareBatches.pop_back();
  }
  batch.texture = picture ? picture->GetTexture() : nullptr;
  batch.opaque = opaque;
  batch.shrunk = false;
  batch.bounds = bounds;
  batch.area = 0;
  return _batches.emplace_back(std::move(batch));
}

void DrawList::AddWhole(Batch& batch, std::span<const int> indices) {
  const int first = static_cast<int>(batch.points.size());
  if (_oneColour) {
    const std::array<uint8_t, 4> colour = PointOf(_corners.front()).color;
    for (const Vertex& corner : _corners) {
      batch.points.push_back({corner.position, colour, {Clamp01(corner.uv.x), Clamp01(corner.uv.y)}});
    }
  } else {
    std::ranges::transform(_corners, std::back_inserter(batch.points), PointOf);
  }
  const size_t start = batch.indices.size();
  batch.indices.resize(start + indices.size());
  std::ranges::transform(indices, batch.indices.begin() + static_cast<ptrdiff_t>(start),
                         [first](int index) { return first + index; });
  if (_recording) batch.sources.insert(batch.sources.end(), indices.size() / 3, _source);
  for (size_t i = 0; i < indices.size(); i += 3) {
    batch.area += TriangleArea(_corners[indices[i]].position, _corners[indices[i + 1]].position,
                               _corners[indices[i + 2]].position);
  }
}

void DrawList::AddClipped(Batch& batch, std::span<const int> indices) {
  for (size_t i = 0; i < indices.size();) {
    // A convex polygon that is given as a fan, such as a patch of a picture's ink, is clipped whole and stays one
    // fan, so that what lies in front can still cut it as it would the unclipped patch.
    const size_t end = FanEnd(indices, i);
    _polygon.clear();
    if (end > i + 3) {
      _polygon.push_back(_corners[indices[i]]);
      _polygon.push_back(_corners[indices[i + 1]]);
      for (size_t t = i; t < end; t += 3) _polygon.push_back(_corners[indices[t + 2]]);
    }
    if (end > i + 3 && IsConvex(_polygon)) {
      i = end;
    } else {
      _polygon = {_corners[indices[i]], _corners[indices[i + 1]], _corners[indices[i + 2]]};
      i += 3;
    }
    for (const Edge& edge : _cuttingEdges) {
      ClipPolygon(_polygon, _spare, [&](const Vertex& v) { return glm::dot(edge.normal, v.position) - edge.distance; });
      if (_polygon.size() < 3) break;
    }
    const int first = static_cast<int>(batch.points.size());
    for (const Vertex& corner : _polygon) batch.points.push_back(PointOf(corner));
    for (int last = 2; last < std::ssize(_polygon); ++last) {
      batch.indices.insert(batch.indices.end(), {first, first + last - 1, first + last});
      if (_recording) batch.sources.push_back(_source);
      batch.area += TriangleArea(_polygon[0].position, _polygon[last - 1].position, _polygon[last].position);
    }
  }
}

void DrawList::AddCover(const Rect& rect) {
  if (_latestBatch == kNoBatch) return;
  const size_t made = _coversMade++;
  // The tiles of a tiled picture come row by row, and make one rectangle between them.
  const auto touches = [](float a, float b) { return std::abs(a - b) <= kHairline; };
  const auto joins = [&](const Cover& before, const Rect& next) {
    const bool row = touches(before.rect.min.y, next.min.y) && touches(before.rect.max.y, next.max.y) &&
                     touches(before.rect.max.x, next.min.x);
    const bool column = touches(before.rect.min.x, next.min.x) && touches(before.rect.max.x, next.max.x) &&
                        touches(before.rect.max.y, next.min.y);
    return row || column;
  };
  if (!_covers.empty() && _covers.back().batch == _latestBatch && joins(_covers.back(), rect)) {
    _covers.back().rect = _covers.back().rect.Joined(rect);
  } else {
    _covers.push_back({rect, _latestBatch, _latestIndex, made});
  }
  while (_covers.size() >= 2) {
    Cover& before = _covers[_covers.size() - 2];
    const Cover& last = _covers.back();
    if (before.batch != last.batch || !joins(before, last.rect)) break;
    before.rect = before.rect.Joined(last.rect);
    _covers.pop_back();
  }
}

void DrawList::CutAway(const Rect& cover) {
  // What lies outside a rectangle is four rectangles: below it, above it, and beside it between those. They meet
  // along lines of the same numbers, so no crack opens between them.
  _outside.clear();
  const auto keep = [&](const Rect& part) {
    if (part.min.x < part.max.x && part.min.y < part.max.y) _outside.push_back(part);
  };
  for (const Rect& piece : _pieces) {
    if (!piece.Overlaps(cover)) {
      _outside.push_back(piece);
      continue;
    }
    const float bottom = std::max(piece.min.y, cover.min.y);
    const float top = std::min(piece.max.y, cover.max.y);
    keep({piece.min, {piece.max.x, bottom}});
    keep({{piece.min.x, top}, piece.max});
    keep({{piece.min.x, bottom}, {std::min(piece.max.x, cover.min.x), top}});
    keep({{std::max(piece.min.x, cover.max.x), bottom}, {piece.max.x, top}});
  }
  _pieces.swap(_outside);
}

void DrawList::CoversFrom(size_t made, std::vector<Rect>& into) const {
  into.clear();
  for (const Cover& cover : _covers) {
    if (cover.made >= made) into.push_back(cover.rect);
  }
}

void DrawList::HideCovered() {
  LeaveOutCovered();
  JoinNeighbours();
}

void DrawList::JoinNeighbours() {
  // Triangles of one page that follow each other are drawn in the same order as one call, blended; an opaque batch
  // is worth a call of its own only while it saves blending on much of the screen.
  const float least = kLeastOpaqueCallShare * AreaOf(_screen);
  const auto joins = [&](const Batch& first, const Batch& second) {
    if (first.texture != second.texture) return false;
    if (first.opaque == second.opaque) return true;
    return (first.opaque ? first.area : second.area) < least;
  };
  size_t kept = 0;
  for (size_t b = 1; b < _batches.size(); ++b) {
    Batch& into = _batches[kept];
    Batch& next = _batches[b];
    if (!joins(into, next)) {
      if (++kept != b) _batches[kept] = std::move(next);
      continue;
    }
    const int offset = static_cast<int>(into.points.size());
    into.points.insert(into.points.end(), next.points.begin(), next.points.end());
    for (const int index : next.indices) into.indices.push_back(offset + index);
    into.sources.insert(into.sources.end(), next.sources.begin(), next.sources.end());
    into.pieces.insert(into.pieces.end(), next.pieces.begin(), next.pieces.end());
    into.bounds = into.bounds.Joined(next.bounds);
    into.area += next.area;
    into.shrunk = into.shrunk || next.shrunk;
    into.opaque = into.opaque && next.opaque;
  }
  if (!_batches.empty()) _batches.resize(kept + 1);
}

void DrawList::LeaveOutCovered() {
  if (_covers.empty()) return;
  // A cover is shrunk by a pixel where it ends on the screen, so that what is cut around it reaches under it and no
  // seam is left between them.
  for (Cover& cover : _covers) {
    for (const int axis : {0, 1}) {
      Rect& rect = cover.rect;
      rect.min[axis] = rect.min[axis] <= _screen.min[axis] ? -kInfinity : rect.min[axis] + 1;
      rect.max[axis] = rect.max[axis] >= _screen.max[axis] ? kInfinity : rect.max[axis] - 1;
    }
  }
  // One that hides little is not worth looking at for every triangle behind it.
  std::erase_if(_covers, [&](const Cover& cover) {
    const Rect seen{glm::max(cover.rect.min, _screen.min), glm::min(cover.rect.max, _screen.max)};
    return !(seen.min.x < seen.max.x && seen.min.y < seen.max.y) || AreaOf(seen) < kLeastHiddenArea;
  });
  if (_covers.empty()) return;

  _drawnArea = 0;
  std::ranges::sort(_uprights, {}, [](const Upright& quad) { return std::pair(quad.batch, quad.start); });
  auto upright = _uprights.begin();
  for (size_t b = 0; b < _batches.size(); ++b) {
    Batch& batch = _batches[b];
    // A batch's bounds join things across the screen; its pieces tell what it really reaches. Those of later
    // batches hide what they reach of all of this one; those within it, only what was drawn before them, so they
    // come last, to be let go of, the earliest first, as the triangles pass them.
    _ahead.clear();
    _within.clear();
    for (const Cover& cover : _covers) {
      if (cover.batch >= b && Overlaps(batch, cover.rect)) (cover.batch > b ? _ahead : _within).push_back(&cover);
    }
    std::ranges::sort(
        _within, [](const Cover* x, const Cover* y) { return x->index != y->index ? x->index > y->index : x < y; });
    _ahead.insert(_ahead.end(), _within.begin(), _within.end());
    while (upright != _uprights.end() && upright->batch < b) ++upright;
    if (_ahead.empty()) {
      _drawnArea += batch.area;
      continue;
    }
    const auto isAhead = [&](const Cover& cover, size_t index) { return cover.batch > b || cover.index > index; };
    _edgesFound = false;
    _neighboursFound = false;
    _edgesLooked = 0;
    _kept.clear();
    _keptSources.clear();
    _keptAsDrawn = 0;
    _keptCopied = false;
    batch.area = 0;
    auto run = batch.runs.cbegin();
    auto nearRun = batch.runs.cend();
    for (size_t i = 0; i + 2 < batch.indices.size();) {
      while (!_ahead.empty() && !isAhead(*_ahead.back(), i)) _ahead.pop_back();
      if (_ahead.empty()) {
        // Nothing is left that hides any of the rest: it is kept as it was drawn, to the pixel.
        KeepTriangles(batch, i, batch.indices.size(), RunAt(batch, run));
        break;
      }
      // Only the covers ahead that reach a shape can hide any of it, and one that reaches none is kept whole,
      // without a look at each of its triangles. Its rectangle grows by a pixel, for what clipping cut of it may
      // lie a hair outside.
      while (run != batch.runs.cend() && run->end <= i) ++run;
      if (run != batch.runs.cend() && run->start == i) {
        const Rect reach{run->bounds.min - 1.f, run->bounds.max + 1.f};
        _near.clear();
        for (const Cover* cover : _ahead) {
          if (isAhead(*cover, i) && cover->rect.Overlaps(reach)) _near.push_back(cover);
        }
        nearRun = run;
        _neighboursFound = false;
        _edgesAround = reach;
        if (_near.empty()) {
          KeepTriangles(batch, i, run->end, RunAt(batch, run));
          i = run->end;
          while (upright != _uprights.end() && upright->batch == b && upright->start < i) ++upright;
          continue;
        }
      }
      const std::span<const Cover* const> near = run == nearRun ? std::span(_near) : std::span(_ahead);
      if (_edgesNearby != (run == nearRun)) _neighboursFound = false;
      _edgesNearby = run == nearRun;
      if (upright != _uprights.end() && upright->batch == b && upright->start == i) {
        CutUpright(*upright, batch, near, isAhead, RunAt(batch, run));
        i = upright++->end;
        continue;
      }
      // A run of triangles that fans out from one corner is a convex polygon, such as a patch of a picture's ink.
      const size_t stop = upright != _uprights.end() && upright->batch == b ? upright->start : batch.indices.size();
      const size_t end = FanEnd(batch.indices, i, stop);
      _fan.assign({batch.indices[i], batch.indices[i + 1]});
      for (size_t t = i; t < end; t += 3) _fan.push_back(batch.indices[t + 2]);
      Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
      for (const int corner : _fan)
        bounds = bounds.Joined({batch.points[corner].position, batch.points[corner].position});
      // One that reaches well under covers, as a wide strip of ink does, is cut around each of them where that
      // opens no crack.
      _cutters.clear();
      bool reached = false;
      bool underOne = false;
      for (const Cover* cover : near) {
        if (!cover->rect.Overlaps(bounds) || !isAhead(*cover, i)) continue;
        reached = true;
        if (!isAhead(*cover, end - 3)) continue;
        // All of it lies under one drawn after it, as what is behind the finish card does.
        if (cover->rect.Contains(bounds.min) && cover->rect.Contains(bounds.max)) {
          underOne = true;
          break;
        }
        const Rect overlap{glm::max(bounds.min, cover->rect.min), glm::min(bounds.max, cover->rect.max)};
        if (AreaOf(overlap) >= kLeastHiddenArea) _cutters.push_back(cover);
      }
      if (underOne) {
        i = end;
        continue;
      }
      // The one that hides most cuts first, so that what little the others hide of what it leaves is not cut for.
      const auto hiddenBy = [&](const Cover* cover) {
        return AreaOf({glm::max(bounds.min, cover->rect.min), glm::min(bounds.max, cover->rect.max)});
      };
      std::ranges::sort(_cutters, [&](const Cover* x, const Cover* y) {
        const float a = hiddenBy(x);
        const float b = hiddenBy(y);
        return a != b ? a > b : x->made < y->made;
      });
      std::erase_if(_cutters, [&](const Cover* cover) { return !CutsCleanly(batch, cover->rect); });
      if (!_cutters.empty()) {
        CutFan(batch, _cutters, _recording ? batch.sources[i / 3] : nullptr);
        i = end;
        continue;
      }
      if (!reached) {
        // Most of what is drawn lies under no cover at all, and is kept as it is.
        KeepTriangles(batch, i, end, RunAt(batch, run));
        i = end;
        continue;
      }
      for (; i < end; i += 3) {
        const std::array<int, 3> corners{batch.indices[i], batch.indices[i + 1], batch.indices[i + 2]};
        Rect shown{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const int corner : corners)
          shown = shown.Joined({batch.points[corner].position, batch.points[corner].position});
        const bool hidden = std::ranges::any_of(near, [&](const Cover* cover) {
          return isAhead(*cover, i) && cover->rect.Contains(shown.min) && cover->rect.Contains(shown.max);
        });
        if (!hidden) {
          KeepIndices(batch, i, i + 3);
          batch.area += TriangleArea(batch.points[corners[0]].position, batch.points[corners[1]].position,
                                     batch.points[corners[2]].position);
        }
      }
    }
    // A batch that lost nothing keeps its triangles as they are.
    if (_keptCopied || _keptAsDrawn != batch.indices.size()) {
      CopyKept(batch);
      batch.indices.swap(_kept);
      if (_recording) batch.sources.swap(_keptSources);
    }
    batch.runs.clear();
    _drawnArea += batch.area;
  }
  std::erase_if(_batches, [](const Batch& batch) { return batch.indices.empty(); });
}

void DrawList::KeepIndices(const Batch& batch, size_t start, size_t end) {
  if (!_keptCopied && start == _keptAsDrawn) {
    _keptAsDrawn = end;
    return;
  }
  CopyKept(batch);
  _kept.insert(_kept.end(), batch.indices.begin() + static_cast<ptrdiff_t>(start),
               batch.indices.begin() + static_cast<ptrdiff_t>(end));
  if (_recording) {
    _keptSources.insert(_keptSources.end(), batch.sources.begin() + static_cast<ptrdiff_t>(start / 3),
                        batch.sources.begin() + static_cast<ptrdiff_t>(end / 3));
  }
}

void DrawList::CopyKept(const Batch& batch) {
  if (_keptCopied) return;
  _keptCopied = true;
  _kept.assign(batch.indices.begin(), batch.indices.begin() + static_cast<ptrdiff_t>(_keptAsDrawn));
  if (_recording) {
    _keptSources.assign(batch.sources.begin(), batch.sources.begin() + static_cast<ptrdiff_t>(_keptAsDrawn / 3));
  }
}

void DrawList::KeepTriangles(Batch& batch, size_t start, size_t end, const Batch::Run* run) {
  KeepIndices(batch, start, end);
  // A shape that is kept whole brings the area that it was drawn with; only part of one is measured again.
  const Batch::Run* const last = batch.runs.data() + batch.runs.size();
  while (run != last && run->end <= start) ++run;
  for (size_t i = start; i < end;) {
    if (run != last && run->start == i && run->end <= end) {
      batch.area += run->area;
      i = run++->end;
      continue;
    }
    const size_t stop = run != last ? std::min(end, run->end) : end;
    for (; i < stop; i += 3) {
      batch.area += TriangleArea(batch.points[batch.indices[i]].position, batch.points[batch.indices[i + 1]].position,
                                 batch.points[batch.indices[i + 2]].position);
    }
    if (run != last) ++run;
  }
}

void DrawList::FindSharedEdges(const Batch& batch) {
  // Counted once for the rest of the batch's shapes, which then need no more looks of their own.
  _edgesFound = true;
  // A flat table rather than a map: a frame's batches hold thousands of triangles, and this is asked of several.
  const size_t edges = batch.indices.size() / 3 * 3;
  const size_t slots = std::bit_ceil(std::max<size_t>(16, edges * 2));
  // The table keeps its size, and what the earlier counts left in it is told apart by their number.
  if (_edgeUses.size() < slots || ++_edgeCount == 0) {
    _edgeUses.assign(std::max(slots, _edgeUses.size()), {});
    _edgeCount = 1;
  }
  const size_t mask = _edgeUses.size() - 1;
  for (size_t i = 0; i + 2 < edges; i += 3) {
    for (size_t corner = 0; corner < 3; ++corner) {
      const EdgeKey edge = EdgeOf(batch.points[batch.indices[i + corner]].position,
                                  batch.points[batch.indices[i + (corner + 1) % 3]].position);
      size_t slot = HashOf(edge) & mask;
      while (_edgeUses[slot].count == _edgeCount && _edgeUses[slot].edge != edge) slot = (slot + 1) & mask;
      EdgeUses& uses = _edgeUses[slot];
      if (uses.count != _edgeCount) uses = {edge, 0, _edgeCount};
      ++uses.uses;
    }
  }
}

std::optional<int> DrawList::UsesNearby(const Batch& batch, Vec2 a, Vec2 b) {
  // Only a triangle of a shape that reaches both corners can have the edge between them. Most edges that a cut
  // crosses lie by few such triangles, which are cheaper to look at than a count of every edge of the batch; once
  // the looks have cost as much as that count, it is made. Of the shapes, those that reach the one being cut are
  // found once for all its edges.
  const size_t most = std::max(kLeastEdgeLooks, 4 * batch.indices.size());
  if (_edgesLooked > most) return std::nullopt;
  if (!_neighboursFound) {
    _neighbours.clear();
    for (const Batch::Run& run : batch.runs) {
      const Rect reach{run.bounds.min - 1.f, run.bounds.max + 1.f};
      if (run.end > run.start && (!_edgesNearby || reach.Overlaps(_edgesAround))) _neighbours.push_back({reach, &run});
    }
    _neighboursFound = true;
    _edgesLooked += batch.runs.size() / 2;
  }
  const auto is = [&](int from, int to) {
    const Vec2 p = batch.points[from].position;
    const Vec2 q = batch.points[to].position;
    return (p == a && q == b) || (p == b && q == a);
  };
  int uses = 0;
  _edgesLooked += _neighbours.size();
  for (const auto& [reach, run] : _neighbours) {
    if (!reach.Contains(a) || !reach.Contains(b)) continue;
    _edgesLooked += run->end - run->start;
    for (size_t i = run->start; i + 2 < run->end; i += 3) {
      const int* corner = &batch.indices[i];
      uses += int{is(corner[0], corner[1])} + int{is(corner[1], corner[2])} + int{is(corner[2], corner[0])};
    }
  }
  return uses;
}

int DrawList::UsesOf(const EdgeKey& edge) const {
  const size_t mask = _edgeUses.size() - 1;
  for (size_t slot = HashOf(edge) & mask; _edgeUses[slot].count == _edgeCount; slot = (slot + 1) & mask) {
    if (_edgeUses[slot].edge == edge) return _edgeUses[slot].uses;
  }
  return 0;
}

DrawList::EdgeKey DrawList::EdgeOf(Vec2 a, Vec2 b) {
  if (std::pair(b.x, b.y) < std::pair(a.x, a.y)) std::swap(a, b);
  // Without a sign on zero, equal corners have equal bits, which the table hashes.
  const auto plain = [](float number) { return number == 0 ? 0.f : number; };
  return {plain(a.x), plain(a.y), plain(b.x), plain(b.y)};
}

bool DrawList::CutsCleanly(const Batch& batch, const Rect& cover) {
  // A corner that a cut adds on an edge which another triangle shares must lie on that edge exactly, or the screen
  // shows through between them; it does where the edge runs along the line that crosses it. An edge that no other
  // triangle shares, such as the rim of a picture's ink, may be cut anywhere.
  const auto shared = [&](Vec2 a, Vec2 b) {
    if (_edgesFound) return UsesOf(EdgeOf(a, b)) != 1;
    if (const std::optional<int> uses = UsesNearby(batch, a, b)) return *uses != 1;
    FindSharedEdges(batch);
    return UsesOf(EdgeOf(a, b)) != 1;
  };
  for (size_t i = 0; i < _fan.size(); ++i) {
    const Vec2 a = batch.points[_fan[i]].position;
    const Vec2 b = batch.points[_fan[(i + 1) % _fan.size()]].position;
    const auto crosses = [&](int axis, float line) {
      return std::min(a[axis], b[axis]) < line && line < std::max(a[axis], b[axis]);
    };
    for (const float y : {cover.min.y, cover.max.y}) {
      if (crosses(1, y) && a.x != b.x && shared(a, b)) return false;
    }
    const bool inMiddle = std::max(a.y, b.y) > cover.min.y && std::min(a.y, b.y) < cover.max.y;
    for (const float x : {cover.min.x, cover.max.x}) {
      if (inMiddle && crosses(0, x) && a.y != b.y && shared(a, b)) return false;
    }
  }
  return true;
}

void DrawList::CutFan(Batch& batch, std::span<const Cover* const> covers, const void* source) {
  // What lies outside a cover is below it, above it, and beside it between those. Each corner that a cut adds lies
  // on its line exactly, so that the pieces meet without a crack; where a later cover cuts a piece again, it adds
  // corners only on the piece's upright cut edges, across them, or on the polygon's own edges, which it cuts cleanly.
  const auto clip = [&](const std::vector<Vertex>& polygon, std::vector<Vertex>& into, int axis, float line,
                        bool keepBelow) {
    into.clear();
    const auto inside = [&](const Vertex& v) {
      return keepBelow ? v.position[axis] <= line : v.position[axis] >= line;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vertex& from = polygon[i];
      const Vertex& to = polygon[(i + 1) % polygon.size()];
      if (inside(from)) into.push_back(from);
      if (inside(from) == inside(to) || from.position[axis] == line || to.position[axis] == line) continue;
      const float t = (line - from.position[axis]) / (to.position[axis] - from.position[axis]);
      Vertex crossing{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
      crossing.position[axis] = line;
      into.push_back(crossing);
    }
  };
  const auto boundsOf = [](const std::vector<Vertex>& polygon) {
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vertex& corner : polygon) bounds = bounds.Joined({corner.position, corner.position});
    return bounds;
  };
  // Pieces are kept in two lists, what each cover leaves of the one going to the other, to reuse their room.
  const auto slot = [](std::vector<std::vector<Vertex>>& list, size_t at) -> std::vector<Vertex>& {
    if (list.size() <= at) list.resize(at + 1);
    return list[at];
  };
  std::vector<Vertex>& first = slot(_polygons, 0);
  first.clear();
  for (const int corner : _fan) {
    const Point& point = batch.points[corner];
    first.push_back(
        {point.position, point.uv,
         Color{point.color[0] / 255.f, point.color[1] / 255.f, point.color[2] / 255.f, point.color[3] / 255.f}});
  }
  size_t count = 1;
  for (const Cover* cover : covers) {
    const Rect& rect = cover->rect;
    size_t next = 0;
    const auto add = [&](const std::vector<Vertex>& from, int axis, float line, bool keepBelow) {
      std::vector<Vertex>& piece = slot(_nextPolygons, next);
      clip(from, piece, axis, line, keepBelow);
      if (piece.size() >= 3) ++next;
    };
    for (size_t p = 0; p < count; ++p) {
      std::vector<Vertex>& polygon = _polygons[p];
      const Rect bounds = boundsOf(polygon);
      if (rect.Contains(bounds.min) && rect.Contains(bounds.max)) continue;
      const Rect overlap{glm::max(bounds.min, rect.min), glm::min(bounds.max, rect.max)};
      if (!rect.Overlaps(bounds) || AreaOf(overlap) < kLeastHiddenArea) {
        // What it hides of this piece is not worth the triangles.
        std::swap(slot(_nextPolygons, next++), polygon);
        continue;
      }
      add(polygon, 1, rect.min.y, true);
      add(polygon, 1, rect.max.y, false);
      clip(polygon, _spare, 1, rect.min.y, false);
      clip(_spare, _middle, 1, rect.max.y, true);
      add(_middle, 0, rect.min.x, true);
      add(_middle, 0, rect.max.x, false);
    }
    _polygons.swap(_nextPolygons);
    count = next;
  }
  CopyKept(batch);
  for (size_t p = 0; p < count; ++p) {
    const std::vector<Vertex>& polygon = _polygons[p];
    const int first = static_cast<int>(batch.points.size());
    for (const Vertex& corner : polygon) batch.points.push_back(PointOf(corner));
    for (int last = 2; last < std::ssize(polygon); ++last) {
      _kept.insert(_kept.end(), {first, first + last - 1, first + last});
      if (_recording) _keptSources.push_back(source);
      batch.area += TriangleArea(polygon[0].position, polygon[last - 1].position, polygon[last].position);
    }
  }
}

template <class IsAhead>
void DrawList::CutUpright(const Upright& quad, Batch& batch, std::span<const Cover* const> covers, IsAhead isAhead,
                          const Batch::Run* run) {
  const Rect whole{glm::max(glm::min(quad.from, quad.to), quad.clip.min),
                   glm::min(glm::max(quad.from, quad.to), quad.clip.max)};
  _pieces.assign(1, whole);
  bool cut = false;
  for (const Cover* cover : covers) {
    if (!isAhead(*cover, quad.start) || !cover->rect.Overlaps(whole)) continue;
    const Rect overlap{glm::max(whole.min, cover->rect.min), glm::min(whole.max, cover->rect.max)};
    if (AreaOf(overlap) < kLeastHiddenArea && !(cover->rect.Contains(whole.min) && cover->rect.Contains(whole.max)))
      continue;
    CutAway(cover->rect);
    cut = true;
    if (_pieces.empty()) return;
  }
  if (!cut) {
    // Left as it was drawn, to the pixel.
    KeepTriangles(batch, quad.start, quad.end, run);
    return;
  }
  const auto uvAt = [&](Vec2 position) {
    return glm::mix(quad.uvFrom, quad.uvTo, (position - quad.from) / (quad.to - quad.from));
  };
  CopyKept(batch);
  for (const Rect& piece : _pieces) {
    const int first = static_cast<int>(batch.points.size());
    for (const Vec2& corner : {piece.min, Vec2(piece.max.x, piece.min.y), piece.max, Vec2(piece.min.x, piece.max.y)}) {
      batch.points.push_back({corner, quad.color, uvAt(corner)});
    }
    _kept.insert(_kept.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    if (_recording) _keptSources.insert(_keptSources.end(), 2, batch.sources[quad.start / 3]);
    batch.area += AreaOf(piece);
  }
}

bool DrawList::HidesBackground() const {
  std::vector<Rect> bands = _opaqueBands;
  std::ranges::sort(bands, {}, [](const Rect& band) { return band.min.y; });
  float covered = 0;
  for (const Rect& band : bands) {
    if (band.min.y <= covered + kHairline) covered = std::max(covered, band.max.y);
  }
  return covered >= _screen.max.y;
}

}  // namespace engine
