#pragma once

#include "framework/core/agent_object.h"

namespace QEL {

/// Runs routines for code that has no object of its own: for the whole run, or with `bindOnScene` until the scene ends.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
 public:
  /// Carries the routines that end with their scene.
  class ForThisScene final : public engine::Component {};

  static engine::RoutineHandle Start(engine::Routine routine, bool bindOnScene = false);
  static engine::RoutineHandle StartOnScene(engine::Routine routine) { return Start(std::move(routine), true); }

  /// Calls back after the wait; when `repeating`, after each of endless waits.
  static engine::RoutineHandle Start(engine::Wait instruction, engine::Action callback, bool bindOnScene = true,
                                     bool repeating = false);
  /// Runs the routine and calls back after it.
  static engine::RoutineHandle Start(engine::Routine instruction, engine::Action callback, bool bindOnScene = true);

  /// Does nothing for a routine that has ended.
  static void Stop(const engine::RoutineHandle& routine) { routine.Stop(); }
  static void StopAllOnScene();

  /// The routine that waits and calls back, for the caller to start. A callback that fails is logged and goes on
  /// repeating; one whose owner has ended does not.
  static engine::Routine InstructionCallback(engine::Wait instruction, engine::Action callback, bool repeating);
};

namespace CoroutineExtensions {

inline void Kill(const engine::RoutineHandle& routine) { CoroutineHandler::Stop(routine); }
/// Calls `complete` once the routine has ended.
engine::RoutineHandle OnComplete(const engine::RoutineHandle& target, engine::Action complete, bool bindOnScene = true);

}  // namespace CoroutineExtensions
}  // namespace QEL
