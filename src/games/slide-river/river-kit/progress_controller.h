#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace DownhillAlongTheRiver {

/// A filled image as a bar from 0 to 1 that the game fills by steps, or that counts by itself. It checks itself every
/// frame on the scene's host, and ends its checks and its counting with that host or with itself.
///
///     _bar.emplace(Named("Bar")->Get<Image>());
///     _bar->OnComplete().Add({this, &Game::Won});   // raised every frame while full: remove it as it comes
///     _bar->Timer(30);
class ProgressController final : public engine::Owner {
 public:
  explicit ProgressController(engine::Ref<engine::Image> progress);
  ~ProgressController() override;

  float Value() const { return _progress->FillAmount(); }
  static constexpr float MaxValue() { return 1; }

  void AddValue(float value) { _progress->SetFillAmount(_progress->FillAmount() + value); }
  void SetValue(float value) { _progress->SetFillAmount(value); }
  void Reset() { SetValue(0); }

  /// Counts up by `step` every `time` seconds. Throws "Counter works" when the bar has counted before.
  void Counter(float step, float time = 1);
  /// Fills the bar in `time` seconds, by a step each second. Throws "Wrong time value" for a negative time.
  void Timer(float time);
  /// Fills the bar and counts it down by `step` every `time` seconds.
  void UnCounter(float step, float time = 1);
  static float CalculateValueByTime(float time) { return time < 0 ? 0 : 1 / time; }

  /// A step that falls due while paused waits for `Continue`; the next one is counted from then.
  void Pause() { isPauseCounter = true; }
  void Continue() { isPauseCounter = false; }
  /// Ends the counting for good: the bar can not count again.
  void Stop() { counterIE.Stop(); }
  void Hide();
  void Show();

  engine::Event<>& OnEmptyProgress() { return _onEmptyProgress; }
  engine::Event<>& OnComplete() { return _onComplete; }
  engine::Event<float>& OnChangeValue() { return _onChangeValue; }

 private:
  void StartCounting(float step, float time);
  engine::Routine Count(float step, float time);
  void UpdateProgress();

  engine::Event<> _onEmptyProgress;
  engine::Event<> _onComplete;
  engine::Event<float> _onChangeValue;
  engine::Ref<engine::Image> _progress;
  bool isPauseCounter = false;
  bool isStartCounter = false;
  engine::RoutineHandle counterIE;
  float prevValue = 0;
};

}  // namespace DownhillAlongTheRiver
