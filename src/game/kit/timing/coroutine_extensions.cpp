/*
 * Provides delays, repeats, frame counts and eased progress as coroutines. The private routines
 * hold the waiting, and the public functions start them on the caller's component and return the
 * handle, or pass them to an ICoroutineRunner, which returns none. Callbacks are taken by value,
 * since a routine goes on after the call that started it has returned and must own what it will
 * use.
 */
#include "game/kit/timing/coroutine_extensions.h"

namespace Game::Scripts {
namespace {

using namespace engine;

Routine CallLater(float delay, Action call) {
  co_await Seconds(delay);
  call();
}

Routine CallAgainAndAgain(float delay, float interval, Action call) {
  co_await Seconds(delay);
  // Each round waits out the interval before its call. A delay of 1 and an interval of 2 give
  // calls at about 3, 5 and 7 seconds, until the routine is stopped from outside.
  for (;;) co_await CallLater(interval, call);
}

Routine CountFrames(int frames) {
  // A count of 0 or less ends without waiting.
  for (int i = 0; i < frames; ++i) co_await EndOfFrame();
}

// Shared by both kinds of lerp, which differ in where they wait and in the step they add.
Routine Progress(ResumePoint pace, float duration, Callback<float> onUpdate, Extensions::EaseFunction ease,
                 Action onComplete) {
  for (float progress = 0; progress < 1;) {
    if (onUpdate) onUpdate(ease(progress));
    const float step = pace == ResumePoint::FixedStep ? Time::kFixedStep : Time::Delta();
    // A duration of 0 or less avoids the division and jumps to 1, so the update still sees the
    // start, one wait and the end.
    progress = duration > 0 ? progress + step / duration : 1;
    co_await Wait{.point = pace};
  }
  // Steps seldom land on 1 exactly, so the loop stops short of it and the end value is sent here,
  // before `onComplete`. With steps of 0.25 the updates get 0, 0.25, 0.5, 0.75 and then 1, before
  // easing.
  if (onUpdate) onUpdate(ease(1));
  onComplete();
}

}  // namespace

RoutineHandle Extensions::DelayedCall(Component& runner, float delay, Action call) {
  return runner.StartRoutine(CallLater(delay, std::move(call)));
}

RoutineHandle Extensions::RepeatingCall(Component& runner, float delay, float interval, Action call) {
  return runner.StartRoutine(CallAgainAndAgain(delay, interval, std::move(call)));
}

RoutineHandle Extensions::WaitForEndOfFrames(Component& runner, int numberOfFrames) {
  return runner.StartRoutine(CountFrames(numberOfFrames));
}

RoutineHandle Extensions::LerpUpdate(Component& runner, float duration, Callback<float> onUpdate, EaseFunction ease,
                                     Action onComplete) {
  return runner.StartRoutine(
      Progress(ResumePoint::EndOfFrame, duration, std::move(onUpdate), std::move(ease), std::move(onComplete)));
}

RoutineHandle Extensions::LerpFixedUpdate(Component& runner, float duration, Callback<float> onUpdate,
                                          EaseFunction ease) {
  return runner.StartRoutine(Progress(ResumePoint::FixedStep, duration, std::move(onUpdate), std::move(ease), {}));
}

Routine Extensions::WaitAll(std::vector<RoutineHandle> routines) {
  // The routines are already running, so waiting for them in turn takes about as long as the
  // slowest, not the sum. An empty list ends at once.
  for (const RoutineHandle& routine : routines) co_await routine;
}

void Extensions::KillIfValid(const Tween& tween, bool complete) {
  tween.Kill(complete ? Ending::Complete : Ending::Abort);
}

void Interfaces::DelayedCall(ICoroutineRunner& runner, float delay, Action call) {
  runner.RunCoroutine(CallLater(delay, std::move(call)));
}

}  // namespace Game::Scripts
