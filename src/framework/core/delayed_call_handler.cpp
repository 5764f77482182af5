/*
 * Turns delayed and repeating calls into routines of `CoroutineHandler`, or into a `NextFrameCall`
 * when the time is very short. `undestroyable` is passed on negated, since the handler asks the
 * opposite question: whether to bind to the scene.
 */
#include "framework/core/delayed_call_handler.h"

#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"

namespace QEL::DelayedCallHandler {

using namespace engine;

namespace {

// Compares with an empty action instead of testing for truth, which would also ask whether the
// owner is alive.
void Require(const Action& callback) {
  if (callback == Action()) throw std::invalid_argument("callback cannot be empty");
}

Wait WaitOf(float seconds, bool realtime) { return realtime ? RealSeconds(seconds) : Seconds(seconds); }

}  // namespace

RoutineHandle DelayedCall(Action callback, float seconds, bool undestroyable) {
  return CoroutineHandler::Start(RealSeconds(seconds), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallScaled(Action callback, float seconds, bool undestroyable) {
  return CoroutineHandler::Start(Seconds(seconds), std::move(callback), !undestroyable);
}

void StopDelayedCall(const RoutineHandle& call) { CoroutineHandler::Stop(call); }

RoutineHandle Invoke(Action callback, float seconds, bool realtime, bool undestroyable) {
  Require(callback);
  // With a frame of 0.016 s, 0.01 goes to the next frame and 0.02 starts a routine. Zero and
  // negative times also take this way, and the caller gets an empty handle.
  if (seconds < Time::Delta()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return CoroutineHandler::Start(WaitOf(seconds, realtime), std::move(callback), !undestroyable);
}

RoutineHandle InvokeRepeating(Action callback, float repeatRate, bool realtime, bool undestroyable) {
  Require(callback);
  if (repeatRate <= 0) throw std::invalid_argument("repeat_rate cannot be zero");
  return CoroutineHandler::Start(WaitOf(repeatRate, realtime), std::move(callback), !undestroyable, true);
}

}  // namespace QEL::DelayedCallHandler
