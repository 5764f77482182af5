#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/tween/tween_motion.h"

namespace engine {

/// All that a `Tween` handle can set.
struct TweenSettings {
  OwnerId target;
  OwnerId owner;
  std::optional<int> id;
  float duration = 0;
  float delay = 0;
  std::variant<Ease, Curve> ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool speedBased = false;
  bool relative = false;
  Clock clock = Clock::Game;
  float timeScale = 1;
  Action onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;
  Callback<int> onWaypoint;
};

/// The tween behind a handle: its clock, loops and callbacks. Whoever calls it holds a share of it meanwhile, and after
/// each callback it asks whether it is still active.
class RunningTween {
 public:
  explicit RunningTween(std::unique_ptr<TweenMotion> motion) : _motion(std::move(motion)) {}

  /// Every tween, in the order they were made.
  static std::vector<std::shared_ptr<RunningTween>>& All();
  /// Advances them all by this frame's time.
  static void UpdateAll();

  bool IsActive() const { return !_killed && settings.target.IsAlive() && settings.owner.IsAlive(); }
  bool IsPaused() const { return _paused; }
  double Position() const { return _position; }
  TweenMotion& Motion() const { return *_motion; }

  void Pause();
  void Play();
  void Kill(Ending ending);

  // For sequences, which keep the time of the tweens in them.

  bool IsNested() const { return _nested; }
  /// Hands its timing over, and answers its whole length without the delay.
  double Nest();
  /// Moves on to `position`, starting and completing as it gets there.
  void PlayTo(double position, bool quiet);
  /// Goes back to `position` without a call. Below 0 it is as if it had not played.
  void RewindTo(double position);

  TweenSettings settings;

 private:
  void Advance();
  void Start(bool quiet);
  void Begin();
  void Show(int loop, double position, bool quiet);
  void Call(const Action& action) const;
  double Length() const;
  int LoopAt(double position) const;

  std::unique_ptr<TweenMotion> _motion;
  double _waited = 0;
  double _position = 0;
  bool _started = false;
  bool _begun = false;
  bool _completed = false;
  bool _paused = false;
  bool _killed = false;
  bool _nested = false;
};

}  // namespace engine
