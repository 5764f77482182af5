/*
 * Holds what the kinds of spline share: the share of each curve, the mapping of points and the
 * sampling for drawing. GetDrawingPoints maps the control points into the world first and then
 * leaves each curve to the subclass's GetPointInCurve. The Catmull-Rom formula is one such
 * subclass's answer.
 */
#include "game/kit/splines/spline.h"

#include <span>

namespace Game {

using namespace engine;

namespace {

Spline::Points Mapped(Spline::Points points, const Affine& map) {
  for (Vec2& point : points) point = map * point;
  return points;
}

}  // namespace

float Spline::PercentagePerSection() const {
  return CurveCount() > 0 ? 1 / static_cast<float>(CurveCount()) : kInfinity;
}

Spline::Points Spline::WorldToLocalPoints(Points points) const {
  return Mapped(std::move(points), GetObject().ToWorld());
}

Spline::Points Spline::LocalToWorldPoints(Points points) const {
  return Mapped(std::move(points), GetObject().ToLocal());
}

Spline::Points Spline::GetDrawingPoints() const {
  const Points controls = WorldToLocalPoints(_controlPoints);
  Points drawn;
  for (int curve = 0; curve < CurveCount(); ++curve) {
    // CurveCount rounds down, so four points are there for each curve, and points beyond the last
    // whole curve are ignored.
    const auto four = std::span(controls).subspan(3 * curve, 4);
    // Later curves skip step 0, which in a Bezier chain would repeat the end of the curve before.
    // Two curves give 31 + 30 = 61 points.
    for (int step = curve == 0 ? 0 : 1; step <= kDivisionsPerCurve; ++step) {
      const float t = static_cast<float>(step) / kDivisionsPerCurve;
      drawn.push_back(GetPointInCurve(t, four[0], four[1], four[2], four[3]));
    }
  }
  return drawn;
}

Vec2 CatmullRomSpline::GetPointInCurve(float t, Vec2 point0, Vec2 point1, Vec2 point2, Vec2 point3) const {
  const Vec2 linear = point2 - point0;
  const Vec2 square = 2.f * point0 - 5.f * point1 + 4.f * point2 - point3;
  const Vec2 cubic = -point0 + 3.f * point1 - 3.f * point2 + point3;
  // The factor `t / 2` belongs to all three terms. At 0 this leaves point1, and at 1 the sum comes
  // to point2. For evenly spaced values 0, 1, 2, 3 and `t` 0.5 it gives 1 + 2 × 0.25 = 1.5.
  return point1 + (linear + (square + cubic * t) * t) * (t / 2);
}

}  // namespace Game
