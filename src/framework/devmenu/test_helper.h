#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/immediate_overlay.h"

namespace QEL::Utility {

/// The testers' overlay: a button with the frame rate that can be dragged anywhere, and when open the scene, its time,
/// the full-screen ads seen, the run's time and a slider for the game's speed. It gathers the errors of the log, which
/// can be read in a scroll view or copied. It lives on the service host, across scenes.
class TestHelper final : public engine::ImmediateOverlay {
 public:
  /// Takes a line of the log; any thread may call it.
  void Collect(engine::LogLevel level, std::string_view message, std::string_view stackTrace = {});

  int ErrorsCount() const;
  int AdditionalLine() const;
  int LastFPS() const { return _lastFPS; }
  bool IsErrorsLogOpen() const { return _openErrorsLog; }
  std::string ErrorsList() const;

  /// What the overlay reads for the frame rate, and the text it makes of it.
  static std::string SystemInfo(const std::string& scene, int sceneSeconds, int interCount, float runSeconds, int fps);
  /// The time scale that a slider value stands for: steps of a half from 0 to 3.
  static float TimeScaleOf(float sliderValue);
  /// The frames a second that one frame's time stands for; a frame that took no time keeps the `last` rate.
  static int FrameRate(float frameSeconds, int last);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnGui(engine::Gui& gui) override;
  void OnFullscreenAd(bool visible);
  void CloseErrorsLog();

  engine::Rect _mainBtnRect;
  engine::Rect _systemInfoRect;
  engine::Vec2 _scrollPosition{0};
  engine::Vec2 _startTouch{0};
  int _maxLogLineCount = 55;
  int _interShownCount = 0;
  int _lastFPS = 0;
  float _nextUpdateTime = 0;
  bool _open = true;
  bool _openErrorsLog = false;
  bool _inputWasEnabled = true;
  bool _drag = false;
  bool _firstChange = true;
  std::string _scene;
  float _sceneStart = 0;
  std::string _totalSystemInfo;
  std::string _errorContent;

  mutable std::mutex _logMutex;
  int _errorsCount = 0;
  int _additionalLine = 0;
  std::string _errorsList;
  std::unique_ptr<engine::LogListener> _listener;
};

}  // namespace QEL::Utility
