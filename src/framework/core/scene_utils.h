#pragma once

#include "engine/ui/canvas_group.h"

// The helpers of `Utils` that work on things in a scene.

namespace engine {
class Animator;
}

namespace QEL::Utils {

/// The seconds of one of the animator's clips. A clip that it lacks is an error, and 0.
float GetClipLength(const engine::Animator& animator, std::string_view clipName);

/// The routine that fades a group in real time and calls back. With `toggleObject`, the group's object is switched on
/// before a fade to 1 and off after a fade to 0.
engine::Routine FadeAction(engine::Ref<engine::CanvasGroup> group, float targetAlpha, float duration,
                           engine::Action callback = nullptr, bool toggleObject = true);

/// Where the main camera's shape lies from the narrower aspect (0) to the wider (1); 0 without a camera.
float GetAspectDelta(float minAspect = 4.f / 3, float maxAspect = 16.f / 9);

}  // namespace QEL::Utils
