/*
 * Moves running tweens through time, from one shared list that keeps them alive. In each update a
 * free tween takes its clock's step, waits out its delay, then starts, begins and plays. PlayTo
 * turns a position, counted over all loops, into a loop and a progress, which Show eases and hands
 * to the motion. RewindTo goes back the same way for sequences, which drive their nested tweens
 * through these two. Finished, killed and nested tweens leave the list after the walk.
 */
#include "engine/tween/running_tween.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// An endless tween of no length would never get through its frame.
constexpr float kShortestEndlessLoop = 0.001f;

float Shaped(const std::variant<Ease, Curve>& ease, float t) {
  const Curve* curve = std::get_if<Curve>(&ease);
  return curve ? curve->Evaluate(t * curve->Length()) : Eased(std::get<Ease>(ease), t);
}

}  // namespace

// The list holds the lasting share, while the handle given back is weak. The owner is the target
// until SetOwner replaces it, and a negative length counts as 0.
Tween StartTween(AnyOwner target, std::unique_ptr<TweenMotion> motion, float seconds) {
  const auto tween = std::make_shared<RunningTween>(std::move(motion));
  tween->settings.target = tween->settings.owner = target;
  tween->settings.duration = seconds > 0 ? seconds : 0;
  RunningTween::All().push_back(tween);
  return Tween(tween);
}

std::vector<std::shared_ptr<RunningTween>>& RunningTween::All() {
  return Global<std::vector<std::shared_ptr<RunningTween>>>();
}

void RunningTween::UpdateAll() {
  auto& all = All();
  // The count is taken first, so a tween started by a callback waits for the next update. The walk
  // goes by index because such a tween may make the list grow.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    RunningTween& tween = *all[i];
    if (!Guarded("A tween", [&] { tween.Advance(); })) tween._killed = true;
  }
  std::erase_if(all, [](const auto& tween) { return tween->_nested || !tween->IsActive(); });
}

void RunningTween::Advance() {
  if (_nested || _paused || !IsActive()) return;
  double seconds = Time::Delta(settings.clock) * settings.timeScale;
  if (seconds <= 0) return;
  if (!_started) {
    _waited += seconds;
    if (_waited < settings.delay) return;
    // Only the time beyond the delay is played: with a delay of 0.5, 0.48 already waited and a
    // step of 0.04, it starts 0.02 in.
    seconds = _waited - settings.delay;
    Start(false);
    if (_paused) return;
  }
  PlayTo(_position + seconds, false);
  if (_completed) Kill(Ending::Abort);
}

void RunningTween::Start(bool quiet) {
  _started = true;
  if (quiet) return;
  Call(settings.onStart);
  if (!_paused) Call(settings.onPlay);
}

void RunningTween::Begin() {
  _begun = true;
  const float distance = _motion->Begin(settings.relative);
  // The flag is cleared because Nest measures first and PlayTo begins again later. A way of 10 at
  // speed 5 gives 2 seconds; taken as a speed once more, that 2 would give 5.
  if (std::exchange(settings.speedBased, false)) {
    const float speed = settings.duration;
    settings.duration = speed > 0 ? distance / speed : distance > 0 ? std::numeric_limits<float>::max() : 0;
  }
  if (settings.loops == kEndless) settings.duration = std::max(settings.duration, kShortestEndlessLoop);
}

void RunningTween::PlayTo(double position, bool quiet) {
  if (!_started) Start(quiet);
  if (_completed || !IsActive()) return;
  if (!_begun) Begin();

  const int firstLoop = LoopAt(_position);
  _position = std::min(position, Length());
  const int loop = LoopAt(_position);
  // Each loop left behind is shown at its end, so a long frame skips none. With loops of 1 second,
  // going from 0.5 to 2.25 ends loops 0 and 1, then shows loop 2 at 0.25.
  for (int passed = firstLoop; passed < loop && IsActive(); ++passed) {
    Show(passed, kInfinity, quiet);
    if (!quiet) Call(settings.onStepComplete);
    if (settings.loopType != LoopType::Yoyo && IsActive()) _motion->Rewind();
  }

  const bool over = _position >= Length();
  Show(loop, over ? kInfinity : _position, quiet);
  if (!quiet) Call(settings.onUpdate);
  // The loop above stops short of the last loop, so its step callback is called here.
  if (!over || std::exchange(_completed, true) || quiet) return;
  Call(settings.onStepComplete);
  Call(settings.onComplete);
}

void RunningTween::RewindTo(double position) {
  if (!_begun || !IsActive() || (position >= _position && _completed)) return;
  _completed = false;
  _position = std::clamp(position, 0.0, _position);
  if (position < 0) _motion->Rewind();
  // Below 0 the start value is shown once, and only if it had started. The motion stays begun, so
  // playing again runs from the same start value.
  if (position >= 0 || std::exchange(_started, false)) Show(LoopAt(_position), _position, true);
}

void RunningTween::Show(int loop, double position, bool quiet) {
  if (!IsActive()) return;
  const double duration = settings.duration;
  // With no duration there is nothing to divide by: kInfinity shows the end and 0 the start.
  float t = duration > 0 ? Clamp01(static_cast<float>(position / duration - loop)) : position > 0;
  // Mirrored before easing, so the way back retraces the way there: position 1.25 of 1-second
  // loops shows 0.75.
  if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  const int increments = settings.loopType == LoopType::Incremental ? loop : 0;
  _motion->Show(*this, {Shaped(settings.ease, t), increments, quiet});
}

void RunningTween::Pause() {
  if (!std::exchange(_paused, true)) Call(settings.onPause);
}

void RunningTween::Play() {
  if (std::exchange(_paused, false) && _started) Call(settings.onPlay);
}

void RunningTween::Kill(Ending ending) {
  if (ending != Ending::Abort && settings.loops != kEndless && !_completed) {
    Guarded("A tween", [&] { PlayTo(kInfinity, true); });
    _completed = true;
    if (ending == Ending::Complete) Call(settings.onComplete);
  }
  if (!IsActive()) return;
  _killed = true;
  // Called directly, since Call refuses once the tween is marked killed.
  Guarded("A tween's callback", settings.onKill);
}

double RunningTween::Nest() {
  if (settings.loops == kEndless) throw std::logic_error("an endless tween cannot be part of a sequence");
  if (_started || _nested) throw std::logic_error("only a new tween can be put into a sequence");
  _nested = true;
  if (settings.speedBased) Begin();  // only to measure the way; the start value is taken again in its turn
  _begun = false;
  return Length();
}

void RunningTween::Call(const Action& action) const {
  if (action && IsActive()) Guarded("A tween's callback", action);
}

double RunningTween::Length() const {
  return settings.loops == kEndless ? kInfinity : static_cast<double>(settings.duration) * settings.loops;
}

int RunningTween::LoopAt(double position) const {
  if (settings.duration <= 0) return settings.loops - 1;
  // The very end belongs to the last loop: position 3 of three 1-second loops gives 2, not 3.
  const int loop = static_cast<int>(position / settings.duration);
  return settings.loops == kEndless ? loop : std::min(loop, settings.loops - 1);
}

}  // namespace engine
