/*
 * Runs one playing of a gesture, from showing the hand to the last callback. The tween and its
 * actions belong to the owner in _playing, so resetting that ends them together. Subclasses supply
 * the clip and the tween, and pass the tween through WithParams or WithLoops to attach settings
 * and callbacks.
 */
#include "game/kit/finger_hints/tutorial_primitive.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace QEL_Tutorials {

void StartCallbacks(Callbacks callbacks) {  // NOLINT(performance-unnecessary-value-param): may outlive its hint
  for (const Action& callback : callbacks) callback();
}

void TutorialPrimitiveBase::Play() {
  Kill();
  if (!_finger) return;
  // Must come before CreateTweens, whose actions take their owner from _playing.
  _playing.emplace();
  if (_bond.isChild && _bond.parent) _finger->GetObject().SetParent(_bond.parent);
  _finger->Show();
  DefineAnimation();
  _playing->tween = CreateTweens().SetOwner(ThisPlaying());
}

void TutorialPrimitiveBase::Kill() { _playing.reset(); }

void TutorialPrimitiveBase::Pause() {
  if (_finger) _finger->Pause();
}

void TutorialPrimitiveBase::Complete() {
  // Ending the tween first keeps it from running the completion callbacks a second time.
  Kill();
  StartCallbacks(_onCompleteCallbacks);
}

Tween TutorialPrimitiveBase::WithParams(const Tween& tween) {
  return WithLoops(tween)
      .SetEase(_ease)
      .SetDelay(_delay)
      .SetSpeedBased(_speedBased)
      .OnStart(Running(_onStartCallbacks))
      .OnUpdate({ThisPlaying(), [this] { Update(); }})
      .OnWaypoint({ThisPlaying(), [this] { StartCallbacks(_onWaypointChangeCallbacks); }});
}

Tween TutorialPrimitiveBase::WithLoops(const Tween& tween) {
  // The callbacks come last because one of them may destroy this gesture.
  const auto endLoop = [this] {
    EndLoop();
    StartCallbacks(_onStepCompleteCallbacks);
  };
  return tween.SetLoops(_loops, _loopType)
      .SetClock(_unscaledTime ? Clock::Real : Clock::Game)
      .OnStepComplete({ThisPlaying(), endLoop})
      .OnComplete(Running(_onCompleteCallbacks));
}

// The list is captured by reference, so a callback added during the playing is still heard.
Action TutorialPrimitiveBase::Running(const Callbacks& callbacks) const {
  return {ThisPlaying(), [&callbacks] { StartCallbacks(callbacks); }};
}

Tween TutorialPrimitiveBase::Wait(float seconds) const {
  return ValueTo(0, 1, seconds, {_finger, [] {}});
}

void TutorialPrimitiveBase::HoldTiming() const {
  if (_playing) _playing->tween.Pause();
}

void TutorialPrimitiveBase::PutHandAt(Spot spot) const {
  _finger->GetObject().SetPosition({spot.x, spot.y});
  _finger->GetObject().SetDepth(spot.z);
}

void TutorialPrimitiveBase::Update() {
  // The conversion to Spot reads where the parent stands now, and needs a parent that exists.
  if (_bond.follows && _bond.parent) PutHandAt(_bond.parent);
  StartCallbacks(_onUpdateCallbacks);
}

}  // namespace QEL_Tutorials
