#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Straight from point to point, or on a smooth curve through them.
enum class PathType { Linear, CatmullRom };

/// A way through points, measured so that it can be walked at an even pace.
class Route {
 public:
  /// One that stays at the origin.
  Route() = default;
  /// There must be a knot. A closed route goes on from the last to the first.
  Route(std::vector<Vec3> knots, PathType type, bool closed = false);

  float Length() const { return _samples.back().distance; }
  /// How far along each knot lies. A closed route's first comes again at the end.
  const std::vector<float>& Knots() const { return _knots; }
  /// The place so far along, held between the ends.
  Vec3 PlaceAt(float distance) const;
  /// How far along it comes nearest to the point, looking only from one distance to another.
  float Nearest(Vec3 point, float from, float to) const;
  /// How far along it comes nearest to the point, walking from `start` only as long as the way draws nearer to it.
  /// Where the way doubles back, a stretch that lies nearer but beyond a bend is never taken.
  float NearestFrom(Vec3 point, float start) const;

 private:
  struct Sample {
    Vec3 place{0};
    float distance = 0;
  };

  void AddSample(Vec3 place);
  /// How far along the straight from sample `index - 1` to `index` comes nearest to the point.
  float NearestOn(size_t index, Vec3 point) const;

  std::vector<Sample> _samples{1};
  std::vector<float> _knots{0.f};
};

}  // namespace engine
