/*
 * Steps a value towards its target once a frame and reports it through a callback. The setters
 * shape the motion before Run, which hands Steps a copy, so later changes to the builder do not
 * reach a running routine. Floats travel as the x of a vector.
 */
#include "framework/ui/do_smooth_instruction.h"

namespace QEL {

using namespace engine;

DoSmoothInstruction::DoSmoothInstruction(Vec2 current, Vec2 target, float duration, Callback<Vec2> onChange)
    : _startValue(current),
      _current(duration > 0 ? current : target),
      _target(target),
      _multiplier(duration > 0 ? glm::distance(current, target) / duration : 0),
      _changeVector(std::move(onChange)) {}

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Callback<float> onChange)
    : DoSmoothInstruction(Vec2(current, 0), Vec2(target, 0), duration, nullptr) {
  _changeFloat = std::move(onChange);
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled) {
  _clock = unscaled ? Clock::Real : Clock::Game;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
  // Stores the legs still to come after the first: 3 becomes 2, while 0 and negative counts stay
  // as they are, and a negative one is never counted down.
  _loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
  _likeYoyo = likeYoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(_current, _target);
  _startValue = _current;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action action) {
  _complete.push_back(std::move(action));
  return *this;
}

Routine DoSmoothInstruction::Steps(DoSmoothInstruction motion) {
  while (motion.Step()) co_await NextFrame();
  for (const Action& action : motion._complete) action();
}

bool DoSmoothInstruction::Step() {
  _current = _multiplier > 0 ? MoveTowards(_current, _target, Time::Delta(_clock) * _multiplier) : _target;
  _changeFloat(_current.x);
  _changeVector(_current);
  if (_current != _target) return true;
  if (_loopCount == 0) return false;

  if (_likeYoyo) {
    // After a leg from 0 to 1 the next runs from 1 to 0; `_current` already stands at its new
    // start.
    std::swap(_startValue, _target);
  } else {
    _current = _startValue;
  }
  if (_loopCount > 0) --_loopCount;
  return true;
}

}  // namespace QEL
