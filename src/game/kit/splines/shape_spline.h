#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Game::U2D {

/// A knot of a shape. Its tangents are measured from it, to the handles before and after.
struct ShapePoint {
  engine::Vec2 at{0};
  engine::Vec2 leftTangent{0};
  engine::Vec2 rightTangent{0};

  void Describe(engine::Fields& fields) {
    fields.Required("at", at);
    fields.Optional("leftTangent", leftTangent);
    fields.Optional("rightTangent", rightTangent);
  }
};

/// The line of a shape, such as a stretch of track, in its object's space.
class ShapeSpline final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("points", _points); }
  const std::vector<ShapePoint>& Points() const { return _points; }

 private:
  std::vector<ShapePoint> _points;
};

namespace SplineEx {

/// The point at a progress from 0 to 1, of which each stretch between two knots has an equal share.
engine::Vec2 GetPoint(const ShapeSpline& spline, float progress);
bool IsCollinear(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
/// The start and the end of each straight piece between so many samples. The last piece counts only if it is one step
/// long.
std::vector<engine::Vec2> FindSegments(const ShapeSpline& spline, int pointsCount);

}  // namespace SplineEx
}  // namespace Game::U2D
