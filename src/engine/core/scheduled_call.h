#pragma once

#include "engine/core/callback.h"
#include "engine/core/time.h"

// Calls that wait for their time. Unlike routines they go on while their owner is inactive, and `StopAllRoutines`
// leaves them alone. They end with their action's owner.

namespace engine {

/// Calls the action once, `seconds` from now and no sooner than the next frame.
void CallAfter(float seconds, Action action, Clock clock = Clock::Game);
/// Calls the action after `delay` and then every `period`, at most once a frame.
void CallEvery(float delay, float period, Action action, Clock clock = Clock::Game);

/// Whether a call of an equal action is waiting.
bool IsCallScheduled(const Action& action);
/// Cancels every waiting call of an equal action.
void CancelCalls(const Action& action);
/// Cancels every waiting call of this owner.
void CancelAllCalls(AnyOwner owner);

namespace detail {

void RunScheduledCalls();

}  // namespace detail
}  // namespace engine
