#pragma once

#include <optional>

namespace Game {

/// The shapes of screen that a scene can be laid out for.
enum class Resolution { _16x9, _16x10, _4x3, _18x9, _20x9, _37x18 };

inline constexpr float kAspectTolerance = 0.01f;
/// Screens wider than this are laid out as 16:9 ones; those up to it, from 16:10 down to 4:3 and squarer, as narrow.
inline constexpr float kWideAspect = 1.7f;

/// Whether the screen's width over its height is that.
bool HasScreenAspect(float aspect, float tolerance = kAspectTolerance);
/// Whether the screen has that shape.
bool IsScreen(Resolution shape, float tolerance = kAspectTolerance);
/// The screen's shape, if it is one of them.
std::optional<Resolution> ScreenShape();

}  // namespace Game
