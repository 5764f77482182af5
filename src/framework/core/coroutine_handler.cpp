/*
 * Runs routines and delayed callbacks for code that has no component of its own. Each Start
 * overload wraps its arguments into one routine and passes it to the first, which picks the
 * runner: the shared agent or an object for the present scene.
 */
#include "framework/core/coroutine_handler.h"

#include "framework/core/catched_exception.h"

namespace QEL {

using namespace engine;

namespace {

struct SceneRunner {
  Ref<CoroutineHandler::ForThisScene> runner;
};

Component& RunnerOfScene() {
  auto& runner = Global<SceneRunner>().runner;
  // Made when the stored reference is empty; later calls share it.
  if (!runner) runner = Object::Create("CoroutineOnScene")->Add<CoroutineHandler::ForThisScene>();
  return *runner;
}

// A callback that throws is logged here, so a repeating routine carries on with its next round.
void CallBack(const Action& callback) { CatchedException::Guard("CoroutineHandler", callback); }

Routine CallBackAfter(Routine instruction, Action callback) {
  co_await instruction;
  CallBack(callback);
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
  Component& runner = bindOnScene ? RunnerOfScene() : *CheckAgent();
  return runner.StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Wait instruction, Action callback, bool bindOnScene, bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

RoutineHandle CoroutineHandler::Start(Routine instruction, Action callback, bool bindOnScene) {
  return Start(CallBackAfter(std::move(instruction), std::move(callback)), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
  // Reads the reference directly, so no runner is made just to be stopped. Routines on the agent
  // keep running.
  if (const auto runner = Global<SceneRunner>().runner) runner->StopAllRoutines();
}

Routine CoroutineHandler::InstructionCallback(Wait instruction, Action callback, bool repeating) {
  // One round runs even without `repeating`, and an empty callback ends the loop after the first.
  do {
    // A condition that already holds still takes a frame, or repeating it would never give the frame back.
    const Wait wait = instruction.await_ready() ? NextFrame() : instruction;
    co_await wait;
    CallBack(callback);
  } while (repeating && callback);
}

RoutineHandle CoroutineExtensions::OnComplete(const RoutineHandle& target, Action complete, bool bindOnScene) {
  return CoroutineHandler::Start(target.operator co_await(), std::move(complete), bindOnScene);
}

}  // namespace QEL
