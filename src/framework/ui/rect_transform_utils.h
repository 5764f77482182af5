#pragma once

#include "engine/ui/rect_transform.h"

namespace QEL::RectTransformUtils {

/// The product of the vectors, axis by axis; (1, 1) of none.
template <class... Vectors>
engine::Vec2 MultiplyV2(Vectors... vectors) {
  return (engine::Vec2(1) * ... * vectors);
}

/// Moves the pivot to the centre, and leaves the rectangle where it is seen.
inline void CenterPivot(engine::RectTransform& rect) {
  const engine::Vec2 centre(0.5f);
  const engine::Vec2 shift = MultiplyV2(centre - rect.Pivot(), rect.SizeDelta(), rect.GetObject().LocalScale());
  const engine::Vec2 position = rect.AnchoredPosition() + shift;
  rect.SetPivot(centre);
  rect.SetAnchoredPosition(position);
}

}  // namespace QEL::RectTransformUtils
