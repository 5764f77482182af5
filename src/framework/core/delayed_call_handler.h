#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

/// Delayed and repeating calls. Those that are not `undestroyable` end with the scene.
namespace QEL::DelayedCallHandler {

/// Calls back after real seconds.
engine::RoutineHandle DelayedCall(engine::Action callback, float seconds, bool undestroyable = true);
/// Calls back after game seconds.
engine::RoutineHandle DelayedCallScaled(engine::Action callback, float seconds, bool undestroyable = true);
void StopDelayedCall(const engine::RoutineHandle& call);

/// Calls back once. A time shorter than a frame goes through `NextFrameCall`, and cannot be stopped.
/// Throws for an empty callback.
engine::RoutineHandle Invoke(engine::Action callback, float seconds, bool realtime = false, bool undestroyable = false);
/// Calls back after each period. Throws for an empty callback, and for a period that is not positive.
engine::RoutineHandle InvokeRepeating(engine::Action callback, float repeatRate, bool realtime = false,
                                      bool undestroyable = false);

}  // namespace QEL::DelayedCallHandler
