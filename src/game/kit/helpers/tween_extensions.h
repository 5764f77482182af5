#pragma once

#include "engine/tween/tween.h"

namespace Game::GlobalTweenExtensions {

/// Stops the tween where it is, if it still runs.
inline void KillIfValid(const engine::Tween& tween) { tween.Kill(); }

}  // namespace Game::GlobalTweenExtensions
