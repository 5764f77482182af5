#pragma once

#include "framework/core/safe_event.h"

namespace QEL {

/// The game's pause: game time stands still, and sounds and tweens with it.
namespace PauseManager {

/// Pauses or resumes. While the game itself holds the pause, coming back from the background does not lift it.
void SetPause(bool pause);
void TogglePause();
bool IsPaused();
/// Raised with each change.
SafeEvent<bool>& OnPause();

/// A gated start-up hook: from then on the game pauses in the background, unless a full-screen ad is the cause.
void StaticAwake();

}  // namespace PauseManager

namespace TweenInit {

/// A gated start-up hook: from then on a pause stops every tween, and its end plays them all.
void InitDefault();

}  // namespace TweenInit
}  // namespace QEL
