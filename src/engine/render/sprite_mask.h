#pragma once

#include <vector>

#include "engine/render/sorting.h"

namespace engine {

enum class MaskShape { Box, Ellipse };

/// A sorting group that shows what is on and below its object only inside a shape: a swimmer above the water line,
/// a face in a porthole.
class SpriteMask final : public SortingGroup {
 public:
  void Describe(Fields& fields) override;

  /// The rectangle, in its object's space, that the shape fills.
  const Rect& Area() const { return _area; }
  void SetArea(const Rect& area) { _area = area; }
  /// The shape's corners in its object's space.
  std::vector<Vec2> Outline() const;

 private:
  Rect _area{Vec2(-0.5f), Vec2(0.5f)};
  MaskShape _shape = MaskShape::Box;
};

}  // namespace engine
