#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Small routines that run on a component of the caller's, in game time, and so end when its object is deactivated.
namespace Game::Scripts::Extensions {

using EaseFunction = std::function<float(float)>;

engine::RoutineHandle DelayedCall(engine::Component& runner, float delay, engine::Action call);
/// The first call comes after `delay` plus `interval`.
engine::RoutineHandle RepeatingCall(engine::Component& runner, float delay, float interval, engine::Action call);
engine::RoutineHandle WaitForEndOfFrames(engine::Component& runner, int numberOfFrames);

/// Hands the eased progress to `onUpdate` at once and then at the end of each frame; the last value is that at 1.
engine::RoutineHandle LerpUpdate(engine::Component& runner, float duration, engine::Callback<float> onUpdate,
                                 EaseFunction ease, engine::Action onComplete = {});
/// The same at each physics step.
engine::RoutineHandle LerpFixedUpdate(engine::Component& runner, float duration, engine::Callback<float> onUpdate,
                                      EaseFunction ease);

inline void StopCoroutineIfNotNull(const engine::RoutineHandle& routine) { routine.Stop(); }
/// Ends when all of them have.
engine::Routine WaitAll(std::vector<engine::RoutineHandle> routines);

/// Kills a tween that has not ended, at its end if `complete` says so.
void KillIfValid(const engine::Tween& tween, bool complete = false);

}  // namespace Game::Scripts::Extensions

namespace Game::Scripts::Interfaces {

/// Lends its component to plain classes that need to run a routine.
class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;
  virtual void RunCoroutine(engine::Routine routine) = 0;
};

/// A delayed call that cannot be taken back.
void DelayedCall(ICoroutineRunner& runner, float delay, engine::Action call);

}  // namespace Game::Scripts::Interfaces
