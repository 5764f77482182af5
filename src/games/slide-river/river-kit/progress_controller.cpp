/*
 * Moves an image's fill and tells listeners about it, as two separate activities on the shared
 * `GMB` host. A routine adds a step after each wait, while the host's update event has the fill
 * read afresh, so changes made by hand are reported in the same way as counted ones.
 */
#include "games/slide-river/river-kit/progress_controller.h"

#include <limits>

#include "games/slide-river/river-kit/timing.h"

namespace DownhillAlongTheRiver {

using namespace engine;

ProgressController::ProgressController(Ref<Image> progress) : _progress(progress) {
  if (!_progress) throw std::invalid_argument("a progress bar needs its image");
  _progress->SetFillAmount(0);
  GMB::GetInstance()->OnUpdateEvent().Add({this, &ProgressController::UpdateProgress});
}

// The routine belongs to the host and not to the bar, so it would otherwise run on after the bar
// is gone.
ProgressController::~ProgressController() { counterIE.Stop(); }

void ProgressController::Counter(float step, float time) { StartCounting(step, time); }

void ProgressController::Timer(float time) {
  // `Timer(4)` adds 0.25 after each second.
  if (time < 0) throw std::invalid_argument("Wrong time value");
  // No time at all fills the bar at the first step.
  StartCounting(time == 0 ? std::numeric_limits<float>::infinity() : 1 / time, 1);
}

void ProgressController::UnCounter(float step, float time) {
  // Checked here as well as in `StartCounting`, so that a refused call does not refill the bar
  // first.
  if (isStartCounter) throw std::logic_error("Counter works");
  SetValue(1);
  StartCounting(-step, time);
}

void ProgressController::StartCounting(float step, float time) {
  if (isStartCounter) throw std::logic_error("Counter works");
  isStartCounter = true;
  counterIE = GMB::GetInstance()->StartRoutine(Count(step, time));
}

Routine ProgressController::Count(float step, float time) {
  Log::Info("Start Counter IE");
  while (true) {
    co_await Seconds(time);
    while (isPauseCounter) co_await NextFrame();
    AddValue(step);
  }
}

void ProgressController::Hide() {
  _progress->GetObject().SetActive(false);
  Pause();
}

void ProgressController::Show() {
  _progress->GetObject().SetActive(true);
  Continue();
}

void ProgressController::UpdateProgress() {
  if (!_progress) return;
  const float value = Value();
  if (value == 1) _onComplete.Raise();
  if (value == 0) _onEmptyProgress.Raise();
  // `prevValue` moves only when there is someone to tell, so a listener added late still hears of
  // an earlier change.
  if (_onChangeValue.HasListeners() && value != prevValue) {
    prevValue = value;
    _onChangeValue.Raise(value);
  }
}

}  // namespace DownhillAlongTheRiver
