// The list's own work: clipping triangles and sorting them into batches. The shapes are in draw_list_shapes.cpp.

#include "engine/render/draw_list.h"

#include "engine/render/clipping.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// An opaque picture is worth a draw call of its own, without blending, from this share of the screen on.
constexpr float kLeastUnblendedShare = 0.02f;
/// A batch remembers so many rectangles; the last one grows to hold the rest.
constexpr size_t kMostPieces = 48;
/// With more of a picture's pixels than this to one of the screen's, some are skipped and its outlines break up.
constexpr float kMostTexelsPerPixel = 7.5f;
/// On what covers fewer pixels than this, such as a fading spark, nobody sees that.
constexpr float kLeastNoticedArea = 1000;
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

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  _screen = {Vec2(0), screenSize};
  _base = {};
  _clipEdges = {{{1, 0}, 0}, {{0, 1}, 0}, {{-1, 0}, -screenSize.x}, {{0, -1}, -screenSize.y}};
  _clipStarts.clear();
  SetView({});
  Clear(kBlack);
}

void DrawList::SetView(const Affine& toScreen) {
  _toScreen = toScreen;
  _view = Affine{{1, 0}, {0, -1}, {0, _screen.max.y}} * toScreen;
}

void DrawList::Clear(Color background) {
  _background = background;
  _batches.clear();
  _opaqueBands.clear();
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
    return;
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 along = Normalized(corner(i + 1) - corner(i));
    const Vec2 inward = Vec2(-along.y, along.x) * glm::sign(winding);
    _clipEdges.push_back({inward, glm::dot(inward, corner(i))});
  }
}

void DrawList::PopClip() {
  if (_clipStarts.empty()) throw std::logic_error("there is no clip to pop");
  _clipEdges.resize(_clipStarts.back());
  _clipStarts.pop_back();
}

void DrawList::Triangles(const Picture* picture, const Affine& pose, std::span<const Vertex> vertices,
                         std::span<const int> indices, const Paint& paint) {
  const Color tint = paint.tint * _base.tint;
  if (tint.a <= 0 || indices.size() < 3) return;
  indices = indices.first(indices.size() / 3 * 3);
  if (std::ranges::min(indices) < 0 || std::ranges::max(indices) >= std::ssize(vertices)) {
    throw std::out_of_range("a triangle names a vertex that is not there");
  }

  const Affine map = _view * pose;
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  bool solid = IsSolid(picture, paint);
  _corners.clear();
  for (const Vertex& vertex : vertices) {
    const Vec2 position = map * vertex.position;
    if (!std::isfinite(position.x + position.y)) return;
    bounds = bounds.Joined({position, position});
    solid = solid && vertex.color.a >= 1;
    _corners.push_back({position, picture ? picture->ToTexture(vertex.uv) : Vec2(0),
                        Premultiplied(vertex.color * tint, paint.additive || _base.additive)});
  }
  if (AreaOf(bounds) <= 0 || !FindCuttingEdges(bounds)) return;

  Batch& batch = BatchFor(picture, solid && AreaOf(bounds) >= kLeastUnblendedShare * AreaOf(_screen), bounds);
  AddPiece(batch, bounds);
  if (picture && !batch.shrunk && !picture->IsOpaque() && AreaOf(bounds) >= kLeastNoticedArea) {
    batch.shrunk = IsShrunk(*batch.texture, _corners[indices[0]], _corners[indices[1]], _corners[indices[2]]);
  }
  if (_cuttingEdges.empty()) {
    AddWhole(batch, indices);
  } else {
    AddClipped(batch, indices);
  }
}

bool DrawList::IsSolid(const Picture* picture, const Paint& paint) const {
  return picture && picture->IsOpaque() && paint.tint.a * _base.tint.a >= 1 && !paint.additive && !_base.additive;
}

bool DrawList::FindCuttingEdges(const Rect& bounds) {
  _cuttingEdges.clear();
  for (const Edge& edge : _clipEdges) {
    const float centre = glm::dot(edge.normal, bounds.Centre()) - edge.distance;
    const float reach = glm::dot(glm::abs(edge.normal), bounds.Size()) / 2;
    if (centre + reach < 0) return false;
    if (centre - reach < 0) _cuttingEdges.push_back(edge);
  }
  return true;
}

DrawList::Batch& DrawList::BatchFor(const Picture* picture, bool opaque, const Rect& bounds) {
  // Triangles may join an earlier batch as long as they touch nothing that is drawn in between.
  const Texture* texture = picture ? picture->GetTexture().get() : nullptr;
  for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
    if (batch->texture.get() == texture && batch->opaque == opaque) return *batch;
    if (Overlaps(*batch, bounds)) break;
  }
  return _batches.emplace_back(
      Batch{.texture = picture ? picture->GetTexture() : nullptr, .opaque = opaque, .bounds = bounds});
}

void DrawList::AddWhole(Batch& batch, std::span<const int> indices) {
  const int first = static_cast<int>(batch.points.size());
  for (const Vertex& corner : _corners) batch.points.push_back(PointOf(corner));
  for (const int index : indices) batch.indices.push_back(first + index);
  for (size_t i = 0; i < indices.size(); i += 3) {
    _drawnArea += TriangleArea(_corners[indices[i]].position, _corners[indices[i + 1]].position,
                               _corners[indices[i + 2]].position);
  }
}

void DrawList::AddClipped(Batch& batch, std::span<const int> indices) {
  for (size_t i = 0; i < indices.size(); i += 3) {
    _polygon = {_corners[indices[i]], _corners[indices[i + 1]], _corners[indices[i + 2]]};
    for (const Edge& edge : _cuttingEdges) {
      ClipPolygon(_polygon, _spare, [&](const Vertex& v) { return glm::dot(edge.normal, v.position) - edge.distance; });
    }
    const int first = static_cast<int>(batch.points.size());
    for (const Vertex& corner : _polygon) batch.points.push_back(PointOf(corner));
    for (int last = 2; last < std::ssize(_polygon); ++last) {
      batch.indices.insert(batch.indices.end(), {first, first + last - 1, first + last});
      _drawnArea += TriangleArea(_polygon[0].position, _polygon[last - 1].position, _polygon[last].position);
    }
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
