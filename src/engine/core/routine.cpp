/*
 * Runs coroutines that suspend on a `Wait` or on an inner routine. Starting one runs it at once to
 * its first wait; after that, `ResumeAll` offers it each resume point until it finishes, fails, is
 * stopped or loses its owner. `Advance` goes down to the innermost routine and works outwards as
 * each one ends. Stopped entries stay in the list until the end of a `ResumeAll` pass, so indices
 * hold while routines start and stop one another.
 */
#include "engine/core/routine.h"

#include <utility>
#include <vector>

#include "engine/core/frame_profile.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.point = ResumePoint::EndOfFrame}; }
Wait FixedStep() { return {.point = ResumePoint::FixedStep}; }
Wait Seconds(float seconds) { return {.seconds = seconds}; }
Wait RealSeconds(float seconds) { return {.seconds = seconds, .clock = Clock::Real}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

void Routine::promise_type::Begin(const Wait& wait) {
  // Only the address is kept, so the `Wait` must live until the routine resumes.
  _wait = &wait;
  _deadline = Deadline(wait.seconds, wait.clock);
  _waitFrame = Time::Frame();
}

// Without a wait the routine is ready at once, which is how a fresh one begins. Without a `point`,
// as when called through `Step`, the kind of resume point is ignored. A condition decides alone,
// so the deadline and the frame count no longer matter.
bool Routine::promise_type::IsWaitOver(std::optional<ResumePoint> point) {
  if (!_wait) return true;
  if (point && *point != _wait->point) return false;
  if (_wait->condition) return _wait->condition();
  // A wait of zero seconds begun during this frame's update must not end in the same frame; the
  // other points have no such check.
  const bool needsNewFrame = point == ResumePoint::Update;
  return (!needsNewFrame || Time::Frame() > _waitFrame) && _deadline.HasPassed();
}

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame is destroyed only on return, when `_frame` already holds its new value. Moving a
  // routine onto itself keeps its frame.
  const Routine replaced(std::exchange(_frame, std::exchange(other._frame, nullptr)));
  return *this;
}

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise()._inner = this; }

void Routine::await_resume() const {
  // The exchange hands the failure out once; a later call finds none.
  if (!_frame || !_frame.promise()._failure) return;
  std::rethrow_exception(std::exchange(_frame.promise()._failure, nullptr));
}

// Answers true while the routine still waits. Once it has ended, a failure that no handler took is
// thrown to the caller.
bool Routine::Step(const FailureHandler& onFailure) {
  constexpr bool kNeverStopped = false;
  if (*this && !Advance({std::nullopt, kNeverStopped, onFailure})) return true;
  await_resume();
  return false;
}

bool Routine::Advance(const Stepping& stepping) {
  promise_type& promise = _frame.promise();
  do {
    const bool ready = promise._inner ? promise._inner->Advance(stepping) : promise.IsWaitOver(stepping.point);
    // The stop is tested here too, because an inner routine may have stopped the whole run, and
    // the outer one must then not resume.
    if (!ready || stepping.stopped) return false;
    // Cleared before resuming, since the coroutine may set a new inner routine or wait as it runs.
    // A new inner routine makes the loop go round again, so it starts without losing a frame.
    promise._inner = nullptr;
    promise._wait = nullptr;
    _frame.resume();
  } while (promise._inner && !stepping.stopped);

  if (promise._failure && stepping.onFailure) stepping.onFailure(std::exchange(promise._failure, nullptr));
  return _frame.done();
}

struct RunningRoutine {
  OwnerId owner;
  Routine routine;
  const std::type_info* ownerType = nullptr;
  bool stopped = false;
  bool executing = false;

  void Stop() {
    stopped = true;
    // A coroutine cannot be destroyed under its own feet; the runner finishes the job when it has suspended.
    if (!executing) routine = {};
  }
};

class RoutineRunner {
 public:
  RoutineHandle Start(AnyOwner owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine), owner.type);
    // Listed before its first step, so that stopping by owner during that step reaches it as well.
    _running.push_back(running);
    Resume(*running, ResumePoint::Update);
    return RoutineHandle(running);
  }

  void ResumeAll(ResumePoint point) {
    // The count is fixed up front: routines started on the way have already had their first step.
    // Indices survive the list growing, which iterators would not.
    for (size_t i = 0, count = _running.size(); i < count; ++i) Resume(*_running[i], point);
    std::erase_if(_running, [](const auto& running) { return running->stopped; });
  }

  int Count() const { return static_cast<int>(_running.size()); }

  void Stop(std::optional<OwnerId> owner) {
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
      if (!owner || _running[i]->owner == *owner) _running[i]->Stop();
    }
  }

 private:
  static void Resume(RunningRoutine& running, ResumePoint point) {
    bool goesOn = false;
    if (running.routine && running.owner.IsAlive()) {
      const ProfileSection section =
          running.ownerType ? ProfileSection("routine", *running.ownerType) : ProfileSection("routine");
      running.executing = true;
      Guarded("A routine", [&] {
        goesOn = !running.routine.Advance({point, running.stopped, {}});
        // Throws a failure of the outermost routine within `Guarded`, which logs it; `goesOn` is
        // already false by then.
        running.routine.await_resume();
      });
      running.executing = false;
    }
    // Also completes a stop requested during the step, which could only set the flag while
    // `executing` was true.
    if (!goesOn || running.stopped) running.Stop();
  }

  std::vector<std::shared_ptr<RunningRoutine>> _running;
};

bool RoutineHandle::IsRunning() const {
  // The handle holds no share of the routine, so a failed lock means that the runner has already
  // dropped it.
  const auto running = _routine.lock();
  return running && !running->stopped && running->owner.IsAlive();
}

void RoutineHandle::Stop() const {
  if (const auto running = _routine.lock()) running->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(AnyOwner owner, Routine routine) {
  return Global<RoutineRunner>().Start(owner, std::move(routine));
}

void StopAllRoutines(AnyOwner owner) { Global<RoutineRunner>().Stop(owner); }

int RunningRoutineCount() { return Global<RoutineRunner>().Count(); }

void detail::ResumeRoutines(ResumePoint point) { Global<RoutineRunner>().ResumeAll(point); }

void detail::StopEveryRoutine() { Global<RoutineRunner>().Stop(std::nullopt); }

}  // namespace engine
