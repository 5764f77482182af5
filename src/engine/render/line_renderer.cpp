/*
 * Draws a path of points as a band of triangles, either plain white with smoothed edges or covered
 * with a picture. `Joints` turns the points into world places with a running distance, a sideways
 * direction and a half width. `Draw` hands these to one of two methods, which lay a row of
 * vertices across the band at each joint, and `StripIndices` ties neighbouring rows together.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/time.h"

namespace engine {
namespace {

/// At a sharp bend the band reaches out no farther than so many half widths.
constexpr float kLongestMitre = 2;

/// The triangles between rows of vertices that lie across a band.
std::vector<int> StripIndices(int rows, int columns) {
  std::vector<int> indices;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const int corner = row * columns + column;
      // Two triangles fill the square between two rows. With 2 columns the first square is 0, 1, 3
      // and 0, 3, 2. A single row gives no indices.
      for (const int step : {0, 1, columns + 1, 0, columns + 1, columns}) indices.push_back(corner + step);
    }
  }
  return indices;
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
  fields.Optional("points", _points);
  fields.Optional("worldSpace", _worldSpace);
  fields.Optional("width", _width);
  fields.Optional("endWidth", _endWidth);
  fields.Optional("picture", _picture);
  fields.Optional("tiled", _tiled);
  fields.Optional("flow", _flow);
  fields.Optional("along", _along);
  Renderer::Describe(fields);
}

void LineRenderer::SetWidth(float width, std::optional<float> endWidth) {
  _width = width;
  _endWidth = endWidth;
}

void LineRenderer::SetPicture(Asset<Picture> picture, bool tiled) {
  _picture = std::move(picture);
  _tiled = tiled;
}

Rect LineRenderer::Bounds() const {
  const Rect path = _worldSpace ? BoundsOf(_points) : GetObject().ToWorld().Bounds(BoundsOf(_points));
  // Half the greater width, times the farthest a bend may reach: a width of 10 adds 10 on all
  // sides. Widths are not transformed with the points, so the object's scale does not thicken the
  // band.
  const float reach = std::max(_width, _endWidth.value_or(0)) / 2 * kLongestMitre;
  return {path.min - reach, path.max + reach};
}

std::vector<LineRenderer::Joint> LineRenderer::Joints() const {
  std::vector<Joint> joints;
  for (const Vec2& given : _points) {
    const Vec2 point = _worldSpace ? given : GetObject().ToWorld() * given;
    const float distance = joints.empty() ? 0 : joints.back().distance + glm::distance(joints.back().point, point);
    // A point that adds no distance is dropped, because a piece without length has no heading.
    if (joints.empty() || distance > joints.back().distance) joints.push_back({.point = point, .distance = distance});
  }
  // Beyond this the total distance is above zero, so dividing by it below is sound.
  if (joints.size() < 2) return {};

  const auto heading = [&](size_t to) { return Normalized(joints[to].point - joints[to - 1].point); };
  for (size_t i = 0; i < joints.size(); ++i) {
    // The first joint has no piece before it and the last none after it, so each uses its one
    // neighbour for both headings.
    const Vec2 arriving = heading(std::max<size_t>(i, 1));
    const Vec2 along = Normalized(arriving + heading(std::min(i + 1, joints.size() - 1)));
    // Dividing by the cosine of half the turn keeps the band's width through a bend: a right angle
    // gives 1 / 0.707, about 1.41. Turns of more than 120 degrees are held at 2, or their corners
    // would shoot far out.
    joints[i].across = Vec2(-along.y, along.x) / std::max(glm::dot(along, arriving), 1 / kLongestMitre);
    // The width goes by distance and not by the number of points: from 10 to 4, the middle of the
    // path is 7 wide, a half width of 3.5.
    joints[i].halfWidth = Lerp(_width, _endWidth.value_or(_width), joints[i].distance / joints.back().distance) / 2;
  }
  return joints;
}

void LineRenderer::Draw(DrawList& list) {
  const std::vector<Joint> joints = Joints();
  if (joints.empty()) return;
  if (_picture) {
    DrawPictured(list, joints);
  } else {
    DrawPlain(list, joints);
  }
}

void LineRenderer::DrawPictured(DrawList& list, const std::vector<Joint>& joints) const {
  const Vec2 size = _picture->Size();
  // A tiled picture keeps its shape at the starting width: 64 by 32 pixels on a band 10 wide
  // repeats every 20 units. Otherwise it is stretched once over the whole path.
  const float repeatLength = _tiled && _width > 0 ? _width * size.x / size.y : joints.back().distance;
  // The picture repeats, so only the part of a repeat that the flow has run matters; that keeps the numbers small.
  const float shift = _tiled && repeatLength > 0 ? std::fmod(Time::Now() * _flow, repeatLength) : 0;
  std::vector<Vertex> vertices;
  for (const Joint& joint : joints) {
    // Subtracting the shift carries the picture towards the end of the path when the flow is
    // positive. At distance 50 with a shift of 5 and repeats of 20, u is 2.25, a quarter into the
    // third repeat.
    const float u = (joint.distance + _along - shift) / repeatLength;
    vertices.push_back({joint.point - joint.across * joint.halfWidth, {u, 0}});
    vertices.push_back({joint.point + joint.across * joint.halfWidth, {u, 1}});
  }
  list.RepeatingTriangles(*_picture, {}, vertices, StripIndices(static_cast<int>(joints.size()), 2));
}

void LineRenderer::DrawPlain(DrawList& list, const std::vector<Joint>& joints) {
  // Each edge fades out over one pixel, which smooths it.
  const float fringe = 0.5f / list.PixelsPerUnit({});
  std::vector<Vertex> vertices;
  for (const Joint& joint : joints) {
    const Vec2 inner = joint.across * std::max(joint.halfWidth - fringe, 0.f);
    const Vec2 outer = joint.across * (joint.halfWidth + fringe);
    // A band thinner than a pixel grows fainter instead of narrower. At 2 pixels to a unit the
    // fringe is 0.25, so a half width of 0.1 puts the inner edges on the centre line with an alpha
    // of 0.4.
    const Color core = kWhite.WithAlpha(Clamp01(joint.halfWidth / fringe));
    vertices.push_back({.position = joint.point - outer, .color = kClear});
    vertices.push_back({.position = joint.point - inner, .color = core});
    vertices.push_back({.position = joint.point + inner, .color = core});
    vertices.push_back({.position = joint.point + outer, .color = kClear});
  }
  // Four vertices to a row make three strips: a fading edge, the core and the other fading edge.
  list.Triangles(nullptr, {}, vertices, StripIndices(static_cast<int>(joints.size()), 4));
}

}  // namespace engine
