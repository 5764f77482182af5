#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What every collider is made of: a point, a segment or an anticlockwise convex polygon, swollen by a radius.
struct Convex {
  static constexpr size_t kMostPoints = 8;

  std::vector<Vec2> points;
  float radius = 0;

  static Convex Box(Vec2 centre, Vec2 size);
  static Convex Circle(Vec2 centre, float radius) { return {{centre}, radius}; }
  /// Rounded at the two ends of its longer side.
  static Convex Capsule(Vec2 centre, Vec2 size);

  /// The same under a map. What is round stays round.
  Convex Mapped(const Affine& map) const;
  Rect Bounds() const;
  bool Overlaps(const Convex& other) const;
  /// Its border as a polygon.
  std::vector<Vec2> Outline() const;
};

/// How a flat shape's area is spread.
struct AreaMeasure {
  float area = 0;
  Vec2 centre{0};
  /// The second moment of the area about its centre.
  float inertia = 0;

  /// Of a simple polygon; the area is negative when it runs clockwise.
  static AreaMeasure Of(std::span<const Vec2> polygon);
  /// Takes in another shape, which counts `weight` times.
  void Add(const AreaMeasure& other, float weight = 1);
};

/// Cuts a polygon, which may be concave and run either way, into convex pieces. None when it has no area.
std::vector<Convex> ConvexPieces(std::vector<Vec2> polygon);
/// The part of a convex polygon that lies below a height.
std::vector<Vec2> PartBelow(std::span<const Vec2> polygon, float height);

/// Whether it is a number, and small enough for the solver to square.
bool IsSound(float value);
inline bool IsSound(Vec2 vector) { return IsSound(vector.x) && IsSound(vector.y); }

}  // namespace engine
