#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Game {

/// A chain of cubic curves in its object's space. Each curve has four control points, and shares its last with the
/// next.
class Spline : public engine::Component {
 public:
  using Points = std::vector<engine::Vec2>;
  static constexpr int kDivisionsPerCurve = 30;

  void Describe(engine::Fields& fields) override { fields.Required("controlPoints", _controlPoints); }

  const Points& ControlPoints() const { return _controlPoints; }
  int CurveCount() const { return _controlPoints.empty() ? 0 : static_cast<int>(_controlPoints.size() - 1) / 3; }
  /// One curve's share of the whole; infinite when there is none.
  float PercentagePerSection() const;

  /// Mind the names: this one maps from the spline's space into the world, and the next one back.
  Points WorldToLocalPoints(Points points) const;
  Points LocalToWorldPoints(Points points) const;
  /// World points that lie close enough to draw it by.
  Points GetDrawingPoints() const;

  /// The point of one curve at `t`, from 0 to 1.
  virtual engine::Vec2 GetPointInCurve(float t, engine::Vec2 point0, engine::Vec2 point1, engine::Vec2 point2,
                                       engine::Vec2 point3) const = 0;

 private:
  Points _controlPoints;
};

/// Each curve runs from its second control point to its third.
class CatmullRomSpline final : public Spline {
 public:
  engine::Vec2 GetPointInCurve(float t, engine::Vec2 point0, engine::Vec2 point1, engine::Vec2 point2,
                               engine::Vec2 point3) const override;
};

}  // namespace Game
