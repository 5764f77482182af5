/*
 * Turns each collider's fields into convex pieces in the object's own space, which the base class
 * then offsets, maps and keeps. Sizes and radii give one piece or none, while outlines and lines
 * can give many. Validation rejects points that give no piece, but a size or radius of zero simply
 * makes an empty shape.
 */
#include "engine/physics/colliders.h"

#include <stdexcept>

namespace engine {

void BoxCollider::Describe(Fields& fields) {
  fields.Optional("size", _size);
  Collider::Describe(fields);
}

std::vector<Convex> BoxCollider::Shape() const {
  // Only zero means no shape: Convex::Box takes the absolute size, so a negative side works like a
  // positive one.
  if (_size.x == 0 || _size.y == 0) return {};
  return {Convex::Box(Vec2(0), _size)};
}

void CircleCollider::Describe(Fields& fields) {
  fields.Optional("radius", _radius);
  Collider::Describe(fields);
}

std::vector<Convex> CircleCollider::Shape() const {
  if (_radius <= 0) return {};
  return {Convex::Circle(Vec2(0), _radius)};
}

void CapsuleCollider::Describe(Fields& fields) {
  fields.Optional("size", _size);
  Collider::Describe(fields);
}

std::vector<Convex> CapsuleCollider::Shape() const {
  if (_size.x == 0 || _size.y == 0) return {};
  return {Convex::Capsule(Vec2(0), _size)};
}

void PolygonCollider::Describe(Fields& fields) {
  fields.Required("points", _points);
  Collider::Describe(fields);
}

void PolygonCollider::Validate() const {
  // ConvexPieces gives nothing for fewer than three points, for a flat outline, or when a crossing
  // leaves it no corner to clip, so one test covers them all.
  if (Shape().empty()) throw std::invalid_argument("the points must enclose an area without crossing");
}

std::vector<Convex> PolygonCollider::Shape() const { return ConvexPieces(_points); }

void EdgeCollider::Describe(Fields& fields) {
  fields.Required("points", _points);
  Collider::Describe(fields);
}

void EdgeCollider::Validate() const {
  if (Shape().empty()) throw std::invalid_argument("an edge needs two different points");
}

std::vector<Convex> EdgeCollider::Shape() const {
  std::vector<Convex> segments;
  for (size_t i = 1; i < _points.size(); ++i) {
    // A repeated point adds no segment: A, A, B gives only the one from A to B. The last point is
    // not joined to the first.
    if (_points[i - 1] != _points[i]) segments.push_back({{_points[i - 1], _points[i]}});
  }
  return segments;
}

}  // namespace engine
