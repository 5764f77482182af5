#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/tween/curve.h"

namespace engine {

class RunningTween;

/// How each further loop begins: at the start again, on the way back, or from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// The loop count of a tween that never ends.
inline constexpr int kEndless = -1;

/// How a tween is killed. One that loops endlessly has no end to jump to, and stays where it is.
enum class Ending {
  Abort,            ///< where it is
  Complete,         ///< at its end, running `OnComplete` but none of the calls on the way there
  CompleteSilently  ///< at its end, without `OnComplete`
};

/// Names a change over time; tweens.h makes them. It begins with the next tween update, takes its start value then
/// (after its delay), and ends silently with its target. Once it has ended the handle is empty and ignores every call.
/// Anything may be done from its callbacks.
///
///     MoveTo(cone, counter, 1).SetEase(Ease::OutBack).OnComplete({this, &Stand::Close});
///     co_await ScaleTo(scoop, 0, 0.3f);
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<RunningTween> tween) : _tween(std::move(tween)) {}

  /// Out-quad unless told otherwise.
  Tween SetEase(Ease ease) const;
  /// A curve from time 0 to its last key, stretched over the tween.
  Tween SetEase(Curve curve) const;
  /// How often it plays in all, or `kEndless`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Seconds to wait before the first loop.
  Tween SetDelay(float seconds) const;
  /// Takes its duration as a speed, in units or degrees a second.
  Tween SetSpeedBased(bool speedBased = true) const;
  /// Takes its end value as a distance from its start value.
  Tween SetRelative(bool relative = true) const;
  /// On the real clock it goes on while game time stands still.
  Tween SetClock(Clock clock) const;
  Tween SetTimeScale(float scale) const;
  /// A number to find it by; see `Tweens::WithId`.
  Tween SetId(int id) const;
  /// Makes it end with this owner, as well as with its target.
  Tween SetOwner(AnyOwner owner) const;

  // It has one callback of each kind; a later one replaces the earlier.

  /// Once, after the delay and before the start value is taken.
  Tween OnStart(Action action) const;
  /// After the start, and each time it goes on after a pause.
  Tween OnPlay(Action action) const;
  Tween OnPause(Action action) const;
  /// Each frame, after the value was set.
  Tween OnUpdate(Action action) const;
  /// At the end of every loop.
  Tween OnStepComplete(Action action) const;
  /// With the index of each point of a path as it is reached; none is skipped.
  Tween OnWaypoint(Callback<int> callback) const;
  Tween OnComplete(Action action) const;
  /// When it has completed or was killed, but not when it ends with its owner.
  Tween OnKill(Action action) const;

  void Pause() const;
  void Play() const;
  void Kill(Ending ending = Ending::Abort) const;

  /// Whether it has not ended. A paused one is active.
  bool IsActive() const { return Lock() != nullptr; }
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  /// The seconds of one loop.
  float Duration() const;

  /// Waits until it has ended, in whatever way.
  Wait operator co_await() const;

 private:
  friend class Sequence;

  std::shared_ptr<RunningTween> Lock() const;
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<RunningTween> _tween;
};

/// The tweens that were active at one moment: `Tweens::Of(ball).Kill()`.
class Tweens {
 public:
  static Tweens All();
  /// Those that change this object or component, and the sequences, value tweens and delayed calls that it owns.
  /// A tween inside a sequence is reached only through the sequence.
  static Tweens Of(AnyOwner target);
  static Tweens WithId(int id);

  void Pause() const;
  void Play() const;
  void Kill(Ending ending = Ending::Abort) const;

  int Count() const { return static_cast<int>(_tweens.size()); }

 private:
  template <class Test>
  static Tweens Where(Test test);

  std::vector<Tween> _tweens;
};

}  // namespace engine
