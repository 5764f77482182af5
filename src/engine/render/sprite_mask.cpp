/*
 * Describes a mask's shape and gives its outline as a polygon, with a fixed number of corners for
 * an ellipse.
 */
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

constexpr int kEllipseSides = 48;

}  // namespace

void SpriteMask::Describe(Fields& fields) {
  fields.Required("area", _area);
  fields.Optional("shape", _shape);
  SortingGroup::Describe(fields);
}

std::vector<Vec2> SpriteMask::Outline() const {
  if (_shape == MaskShape::Box) return {_area.min, {_area.max.x, _area.min.y}, _area.max, {_area.min.x, _area.max.y}};
  std::vector<Vec2> outline;
  outline.reserve(kEllipseSides);
  for (int side = 0; side < kEllipseSides; ++side) {
    // A circle of radius 0.5 is stretched by the area's size: 4 by 2 puts the first corner 2 right
    // of the centre.
    outline.push_back(_area.Centre() + Rotated({0.5f, 0}, 360.f * side / kEllipseSides) * _area.Size());
  }
  return outline;
}

}  // namespace engine
