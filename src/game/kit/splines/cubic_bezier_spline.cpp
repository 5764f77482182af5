/*
 * Evaluates a chain of Bezier curves and derives world points, side directions and an object's
 * position from it. An overall `t` is first turned into a curve and a `t` within that curve, and
 * BezierPoint then blends the four control points. Neighbouring curves share a point, so curve `n`
 * starts at control point 3n.
 */
#include "game/kit/splines/cubic_bezier_spline.h"

#include <algorithm>

namespace Game {

using namespace engine;

namespace {

/// How far to either side of a point the way of travel is measured.
constexpr float kProbe = 0.05f;

}  // namespace

// The four weights add up to 1 for any `t`. At 0.5 they are 1/8, 3/8, 3/8 and 1/8, and at 0 and 1
// the start or the end alone remains.
Vec2 BezierPoint(float t, Vec2 start, Vec2 startHandle, Vec2 endHandle, Vec2 end) {
  const float rest = 1 - t;
  return rest * rest * rest * start + 3 * rest * rest * t * startHandle + 3 * rest * t * t * endHandle +
         t * t * t * end;
}

Vec2 CubicBezierSpline::GetPointInCurve(float t, Vec2 point0, Vec2 point1, Vec2 point2, Vec2 point3) const {
  return BezierPoint(t, point0, point1, point2, point3);
}

Vec2 CubicBezierSpline::GetPointInCurve(int curve, float t) const {
  if (curve < 0 || curve >= CurveCount()) return Vec2(0);
  const auto first = ControlPoints().begin() + 3 * curve;
  return BezierPoint(t, first[0], first[1], first[2], first[3]);
}

Vec2 CubicBezierSpline::GetPointInCurve(float t) const {
  if (CurveCount() == 0) return Vec2(0);
  const int curve = GetCurveSectionNumber(t) - 1;
  // At `t` = 1 the section number can be one past the last curve, so the end of the last curve is
  // taken instead.
  if (curve >= CurveCount()) return GetPointInCurve(CurveCount() - 1, 1);
  const float share = PercentagePerSection();
  // With two curves the share is 0.5, so 0.75 falls on curve 1 at (0.75 - 0.5) / 0.5 = 0.5.
  return GetPointInCurve(curve, (Clamp01(t) - share * static_cast<float>(curve)) / share);
}

Spline::Points CubicBezierSpline::GetWorldPoints(int number) const {
  if (number < 1 || CurveCount() == 0) return {};
  const float step = 1 / static_cast<float>(std::max(number - 1, 1));
  Points points;
  for (float t = 0; t < 1; t += step) points.push_back(GetPointInCurveWorldCoordinates(t));
  // The end is added by itself, so rounding in the steps cannot miss it. Five points come from 0,
  // 0.25, 0.5, 0.75 and this 1, while a request for one gives both ends.
  points.push_back(GetPointInCurveWorldCoordinates(1));
  return points;
}

int CubicBezierSpline::GetCurveSectionNumber(float t) const {
  int number = 0;
  // A joint counts towards the curve that starts there: with two curves, 0.5 gives 2. Without
  // curves the share is infinite, which ends the loop after one round.
  for (float start = 0; start <= Clamp01(t); start += PercentagePerSection()) ++number;
  return number;
}

// Takes the way between two nearby points and turns it a quarter clockwise. At 0.5 these lie at
// 0.45 and 0.55; near an end one of them is the point itself, as at 0.02, which uses 0.02 and
// 0.07.
Vec2 CubicBezierSpline::PerpendicularOfPoint(float t) const {
  const float behind = t < kProbe ? t : t - kProbe;
  const float ahead = t == kProbe || t >= 1 - kProbe ? t : t + kProbe;
  const Vec2 way = GetPointInCurve(ahead) - GetPointInCurve(behind);
  return {way.y, -way.x};
}

Vec2 CubicBezierSpline::GetControlPoint(int index) const {
  // The index may equal the curve count, which gives the end of the last curve: seven points allow
  // 0, 1 and 2, for control points 0, 3 and 6.
  return index >= 0 && index <= CurveCount() && !ControlPoints().empty() ? ControlPoints()[3 * index] : Vec2(0);
}

void MoveAlongCurve::Describe(Fields& fields) {
  fields.Required("path", _path);
  fields.Optional("position", _position);
}

// The position is written anew at each update, so a move made by other code does not last.
void MoveAlongCurve::Update() {
  if (_path) GetObject().SetPosition(_path->GetPointInCurveWorldCoordinates(_position));
}

}  // namespace Game
