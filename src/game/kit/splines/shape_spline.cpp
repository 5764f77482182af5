/*
 * Samples a line of knots and reduces it to straight pieces. GetPoint turns progress into a
 * stretch and a place on it, and FindSegments walks such samples, using IsCollinear to see where
 * the line bends. The pieces come back as a flat list in which each start is followed by its end.
 */
#include "game/kit/splines/shape_spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/kit/splines/cubic_bezier_spline.h"

namespace Game::U2D::SplineEx {

using namespace engine;

namespace {

constexpr float kSamePlace = 1e-5f;
constexpr float kRelativeTolerance = 1e-6f;
constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();

}  // namespace

Vec2 GetPoint(const ShapeSpline& spline, float progress) {
  const std::vector<ShapePoint>& points = spline.Points();
  if (points.empty()) return Vec2(0);
  const float along = static_cast<float>(points.size() - 1) * Clamp01(progress);
  // A lone knot and progress 0 end here. Further on, `next` would be 0 and `next - 1` would wrap
  // round.
  if (!(along > 0)) return points.front().at;

  // With three knots, 0.75 gives 1.5 along, so the stretch runs from knot 1 to knot 2 at `t` 0.5.
  // A place exactly on a knot counts as the end of the stretch before it.
  const auto next = static_cast<size_t>(std::ceil(along));
  const ShapePoint& from = points[next - 1];
  const ShapePoint& to = points[next];
  const float t = along - static_cast<float>(next - 1);
  return BezierPoint(t, from.at, from.at + from.rightTangent, to.at + to.leftTangent, to.at);
}

bool IsCollinear(Vec2 p1, Vec2 p2, Vec2 p3) {
  const float one = (p2.y - p1.y) * (p3.x - p2.x);
  const float other = (p2.x - p1.x) * (p3.y - p2.y);
  const float larger = std::max(std::abs(one), std::abs(other));
  // The tolerance grows with the products, so the test does not depend on the size of the shape.
  // The tiny floor is needed when both products are 0, since 0 < 0 would fail.
  return std::abs(one - other) < std::max(kRelativeTolerance * larger, kLeastTolerance);
}

std::vector<Vec2> FindSegments(const ShapeSpline& spline, int pointsCount) {
  std::vector<Vec2> segments;
  std::vector<Vec2> run{GetPoint(spline, 0)};
  for (int i = 1; i < pointsCount; ++i) {
    const Vec2 point = GetPoint(spline, static_cast<float>(i) / static_cast<float>(pointsCount));
    // A copy, since the run is replaced or may be reallocated below.
    const Vec2 last = run.back();
    // A step of no length would pass as collinear with any direction and hide a bend.
    if (glm::distance(point, last) < kSamePlace) continue;
    if (run.size() >= 2 && !IsCollinear(run[run.size() - 2], last, point)) {
      segments.insert(segments.end(), {run.front(), last});
      // The next piece starts at the bend. Samples (0, 0), (1, 0), (2, 0), (2, 1) give (0, 0) to
      // (2, 0), then (2, 0) to (2, 1).
      run = {last};
    }
    run.push_back(point);
  }
  if (run.size() == 2) segments.insert(segments.end(), run.begin(), run.end());
  return segments;
}

}  // namespace Game::U2D::SplineEx
