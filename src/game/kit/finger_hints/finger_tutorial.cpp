/*
 * Runs a list of gestures with one claimed hand, one gesture at a time. A gesture's completion
 * calls `EndStep`, which plays the next one, and after the last one `AddLoop` starts another pass
 * or ends the hint. The hint holds its hand from construction until `Stop`, and `Play` claims one
 * again if needed. An active gesture marks the hint as under way, so `Pause`, `Show` and
 * `NextStep` do nothing before `Play` or after `Stop`.
 */
#include "game/kit/finger_hints/finger_tutorial.h"

#include "engine/tween/tweens.h"
#include "game/kit/finger_hints/finger_manager.h"

using namespace engine;

namespace QEL_Tutorials {

FingerTutorial::FingerTutorial(Primitives primitives) : _primitiveList(std::move(primitives)) {
  if (_primitiveList.empty()) throw std::out_of_range("a hint needs at least one gesture");
  ClaimFinger();
  for (size_t i = 0; i < _primitiveList.size(); ++i) {
    _primitiveList[i]->_onCompleteCallbacks.emplace_back(this, [this, i] { EndStep(i); });
  }
}

void FingerTutorial::Play() {
  _hideFingerTween.Kill();
  if (_activePrimitive) _activePrimitive->Kill();
  ClaimFinger();
  if (!_finger) return;
  PlayStep(0);
  _finger->Resume();
  _isPlaying = true;
}

void FingerTutorial::Stop() {
  _hideFingerTween.Kill();
  for (const auto& primitive : _primitiveList) primitive->Kill();
  // A hand that was given back before may be showing another hint by now.
  if (std::exchange(_holdsFinger, false) && _finger) _finger->Release();
  _activePrimitive = nullptr;
  _isPlaying = false;
}

void FingerTutorial::Pause() {
  if (!IsUnderWay()) return;
  _hideFingerTween.Kill();
  _isPlaying = false;
  _activePrimitive->Pause();
}

void FingerTutorial::Hide() {
  if (!_holdsFinger || !_finger) return;
  _finger->Hide();
  if (_activePrimitive) _activePrimitive->Kill();
  _hideFingerTween.Kill();
  // A hidden hint has no running gesture to call the update callback, so an endless timer calls it
  // instead, until `Play`, `Show`, `NextStep`, `Pause` or `Stop` kills that timer.
  _hideFingerTween = Timer(_finger, FingerUtils::Infinity).SetLoops(kEndless);
  _hideFingerTween.OnUpdate({this, [this] { _onUpdateCallback(); }});
  _isPlaying = false;
}

void FingerTutorial::Show() {
  if (!IsUnderWay()) return;
  _hideFingerTween.Kill();
  _activePrimitive->Play();
  _isPlaying = true;
}

void FingerTutorial::NextStep() {
  if (!IsUnderWay()) return;
  _hideFingerTween.Kill();
  _activePrimitive->Complete();
}

FingerTutorial& FingerTutorial::OnComplete(Action callback) {
  _onCompleteCallbacks.push_back(std::move(callback));
  return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Action callback) {
  // Each gesture takes a copy before the hint moves the original into its own member, which serves
  // while the hand is hidden.
  for (const auto& primitive : _primitiveList) primitive->_onUpdateCallbacks.push_back(callback);
  _onUpdateCallback = std::move(callback);
  return *this;
}

FingerTutorial& FingerTutorial::SetLoops(int loops) {
  _loops = loops;
  return *this;
}

void FingerTutorial::ClaimFinger() {
  if (_holdsFinger && _finger) return;
  // Its old hand is the first choice, since the caller may have moved that to another layer.
  if (_finger && _finger->IsAvaliable()) {
    _finger->Ocupy();
  } else {
    _finger = FingerManager::GetAvaliableFinger();
  }
  _holdsFinger = true;
  for (const auto& primitive : _primitiveList) primitive->SetFinger(_finger);
}

void FingerTutorial::PlayStep(size_t index) {
  _activePrimitive = _primitiveList[index];
  _activePrimitive->Play();
}

void FingerTutorial::EndStep(size_t index) {
  if (_activePrimitive != _primitiveList[index]) return;  // one of the gesture's own callbacks has stopped the hint
  if (_primitiveList.size() == 1) return Stop();
  if (index + 1 == _primitiveList.size()) return AddLoop();
  PlayStep(index + 1);
}

void FingerTutorial::AddLoop() {
  // With 3 loops the count falls to 2 and then 1, each giving another pass, and at 0 the hint ends
  // after three passes. A value of 0 or less still gives the first pass.
  if (--_loops > 0) return PlayStep(0);
  // Comes before the callbacks, so that they find the hint ended and its hand given back.
  Stop();
  StartCallbacks(_onCompleteCallbacks);
}

}  // namespace QEL_Tutorials
