#pragma once

#include <span>

#include "engine/render/camera.h"

namespace Game::Scripts::Extensions::VectorExtensions {

/// The world point that `to` shows where `from` shows these coordinates.
inline engine::Vec2 ConvertWorldCoordinates(engine::Vec2 coordinates, const engine::Camera& from,
                                            const engine::Camera& to) {
  return to.ScreenToWorld(from.WorldToScreen(coordinates));
}

/// The middle of the upright rectangle around the positions; zero for none.
inline engine::Vec2 GetCenter(std::span<const engine::Vec2> positions) {
  if (positions.empty()) return engine::Vec2(0);
  engine::Rect around{positions[0], positions[0]};
  for (const engine::Vec2& position : positions) around = around.Joined({position, position});
  return around.Centre();
}

}  // namespace Game::Scripts::Extensions::VectorExtensions

namespace Game::Scripts::Utils::VectorUtils {

/// The direction from one point to the other: 0 degrees to the right, 90 up.
inline float GetLookedAngle2D(engine::Vec2 from, engine::Vec2 to) { return engine::AngleOf(to - from); }

}  // namespace Game::Scripts::Utils::VectorUtils
