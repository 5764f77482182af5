#pragma once

#include "engine/engine.h"

namespace QEL {

/// Moves a value to a target at an even pace, a step a frame. Unlike a tween, it is not stopped by the game's pause.
///
///     StartRoutine(DoSmoothInstruction(0, 1, 0.2f, {this, &Lamp::SetGlow}).SetUnscaleTime(true).Run());
class DoSmoothInstruction {
 public:
  static constexpr int kEndless = -1;

  DoSmoothInstruction(engine::Vec2 current, engine::Vec2 target, float duration,
                      engine::Callback<engine::Vec2> onChange);
  DoSmoothInstruction(float current, float target, float duration, engine::Callback<float> onChange);

  /// Runs in real time.
  DoSmoothInstruction& SetUnscaleTime(bool unscaled);
  /// Runs so many legs in all, or `kEndless`; with `likeYoyo` every other one runs back.
  DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
  /// Runs from the target to the start.
  DoSmoothInstruction& From();
  /// Adds an action for the end of the last leg.
  DoSmoothInstruction& OnComplete(engine::Action action);

  /// The routine that does it. Its first step is taken as it starts.
  engine::Routine Run() const { return Steps(*this); }

 private:
  static engine::Routine Steps(DoSmoothInstruction motion);
  /// Answers whether there is more to do.
  bool Step();

  engine::Vec2 _startValue;
  engine::Vec2 _current;
  engine::Vec2 _target;
  /// Units a second.
  float _multiplier;
  engine::Clock _clock = engine::Clock::Game;
  /// The legs after this one.
  int _loopCount = 0;
  bool _likeYoyo = false;
  std::vector<engine::Action> _complete;
  engine::Callback<float> _changeFloat;
  engine::Callback<engine::Vec2> _changeVector;
};

}  // namespace QEL
