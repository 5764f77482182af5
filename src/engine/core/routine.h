#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

class Routine;

/// The points of the frame at which routines go on.
enum class ResumePoint { Update, FixedStep, EndOfFrame };

/// What a routine waits for. It is a plain value: it may be stored, and awaited again and again.
struct Wait {
  ResumePoint point = ResumePoint::Update;
  float seconds = 0;
  Clock clock = Clock::Game;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().Begin(*this);
  }
  void await_resume() const {}
};

Wait NextFrame();
/// Until this frame has been drawn.
Wait EndOfFrame();
/// Until the next physics step has been taken.
Wait FixedStep();
/// For game seconds, and at least until the next frame.
Wait Seconds(float seconds);
/// For real seconds, which also pass in a pause.
Wait RealSeconds(float seconds);
/// Until the condition holds. It is asked at once, and then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A timed sequence, written as a coroutine. It does nothing until it is started (`StartRoutine`), awaited by another
/// routine, or stepped by hand. A failure in an awaited routine is thrown in the one that awaits it.
///
/// It outlives the call that made it, so it takes its arguments by value and is never a lambda that captures.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using FailureHandler = std::function<void(std::exception_ptr)>;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Whether there is a routine that has not ended.
  explicit operator bool() const { return _frame && !_frame.done(); }

  /// Steps by hand: runs to the next wait if the present one is over, and answers whether there is more to do.
  /// A failure is thrown to the caller; with a handler, it ends only the nested routine in which it arose.
  bool Step(const FailureHandler& onFailure = {});

  bool await_ready() const { return !*this; }
  void await_suspend(std::coroutine_handle<promise_type> outer);
  void await_resume() const;

 private:
  friend class RoutineRunner;

  struct Stepping {
    std::optional<ResumePoint> point;  ///< none when stepped by hand
    const bool& stopped;
    const FailureHandler& onFailure;
  };

  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
  /// Answers whether the routine has ended.
  bool Advance(const Stepping& stepping);

  std::coroutine_handle<promise_type> _frame;
};

class Routine::promise_type {
 public:
  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { _failure = std::current_exception(); }

  void Begin(const Wait& wait);

 private:
  friend class Routine;

  bool IsWaitOver(std::optional<ResumePoint> point);

  const Wait* _wait = nullptr;  // both live in the suspended coroutine
  Routine* _inner = nullptr;
  Deadline _deadline;
  int64_t _waitFrame = 0;
  std::exception_ptr _failure;
};

struct RunningRoutine;

/// Names a started routine. Awaiting it waits until that routine has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

  bool IsRunning() const;
  /// Stops it, if it runs. A routine that stops itself still runs up to its next wait.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<RunningRoutine> _routine;
};

/// Runs the routine up to its first wait, and on from there until it or its owner ends. A failure is logged.
RoutineHandle StartRoutine(AnyOwner owner, Routine routine);
void StopAllRoutines(AnyOwner owner);
/// How many routines are running, or are stopped and not yet cleared away.
int RunningRoutineCount();

namespace detail {

void ResumeRoutines(ResumePoint point);
void StopEveryRoutine();

}  // namespace detail
}  // namespace engine

/// Refuses parameters that would dangle. (The first may be a reference, since that is how `this` arrives.)
template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
  static_assert(!(std::is_reference_v<Rest> || ...), "a routine takes its arguments by value");
  static_assert(!(std::is_same_v<First, std::string_view> || ... || std::is_same_v<Rest, std::string_view>),
                "a routine takes a text as a std::string");
  using promise_type = engine::Routine::promise_type;
};
