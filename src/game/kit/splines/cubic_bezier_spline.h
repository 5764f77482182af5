#pragma once

#include "game/kit/splines/spline.h"

namespace Game {

/// The point at `t` of the curve from `start` to `end` that leans towards the two handles.
engine::Vec2 BezierPoint(float t, engine::Vec2 start, engine::Vec2 startHandle, engine::Vec2 endHandle,
                         engine::Vec2 end);

/// Runs through every third control point; those between are handles. An overall `t` is held within 0 to 1, of which
/// each curve has an equal share. Without a whole curve, every point is zero.
class CubicBezierSpline final : public Spline {
 public:
  engine::Vec2 GetPointInCurve(float t, engine::Vec2 point0, engine::Vec2 point1, engine::Vec2 point2,
                               engine::Vec2 point3) const override;
  /// The point of that curve, counted from 0, at its own `t`.
  engine::Vec2 GetPointInCurve(int curve, float t) const;
  /// The point at an overall `t`, in its object's space.
  engine::Vec2 GetPointInCurve(float t) const;
  engine::Vec2 GetPointInCurveWorldCoordinates(float t) const { return GetObject().ToWorld() * GetPointInCurve(t); }
  /// About so many world points from end to end, at even steps of `t`. Rounding may add one just before the last.
  Points GetWorldPoints(int number) const;

  /// The curve that an overall `t` lies on, counted from 1.
  int GetCurveSectionNumber(float t) const;
  /// Points to the right of the way of travel. Its length is not 1.
  engine::Vec2 PerpendicularOfPoint(float t) const;
  /// Where that curve starts; zero if there is no such point.
  engine::Vec2 GetControlPoint(int index) const;
};

/// Pins its object to a point of a spline. Animate `position` to carry it along.
class MoveAlongCurve final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  float Position() const { return _position; }
  void SetPosition(float t) { _position = t; }

 private:
  void Start() override { Update(); }
  void Update() override;

  engine::Ref<CubicBezierSpline> _path;
  float _position = 0;
};

}  // namespace Game
