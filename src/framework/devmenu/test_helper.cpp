/*
 * Draws the testers' overlay and gathers the log's errors for it. LateUpdate moves the dragged
 * button and, about once a second, refreshes the frame rate and the information text; OnGui draws
 * what was last computed and handles the buttons and the speed slider. Collect may run on other
 * threads, so the error text and its two counters are touched only under the mutex. Opening the
 * error log switches the game's input off, and CloseErrorsLog puts it back.
 */
#include "framework/devmenu/test_helper.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/services/clipboard.h"
#include "engine/services/service.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/audio_core_bridge.h"

namespace QEL::Utility {

using namespace engine;

namespace {

// Non-empty stack lines kept for each error.
constexpr int kStackLines = 3;
// Characters reckoned to a row of the log; they serve only to estimate how many rows a long line
// wraps into.
constexpr int kPortraitLineLength = 55;
constexpr int kLandscapeLineLength = 110;
// The slider runs at twice the time scale, so 6 stands for a speed of 3.
constexpr float kLargestScale = 6;
constexpr float kRedBelow = 15;
constexpr float kOrangeBelow = 50;

}  // namespace

void TestHelper::Awake() {
  ImmediateOverlay::Awake();
  // Makes the first refresh due at once, not after a second.
  _nextUpdateTime = Time::Now(Clock::Real);
}

// The button's size comes from the longer and shorter sides, so it is the same in both
// orientations: on 1920 by 1080 or 1080 by 1920 it is 124.8 by 64.8. Its place comes from the real
// width and height, and is set anew at each enabling, so a dragged button returns to the left
// edge.
void TestHelper::OnEnable() {
  const Vec2 screen = Screen::Size();
  _maxLogLineCount = screen.y > screen.x ? kPortraitLineLength : kLandscapeLineLength;
  const float longer = std::max(screen.x, screen.y);
  const float shorter = std::min(screen.x, screen.y);
  const Vec2 button{0.065f * longer, 0.06f * shorter};
  _mainBtnRect = {{0.01f * screen.x, 0.5f * screen.y}, Vec2(0.01f * screen.x, 0.5f * screen.y) + button};
  _systemInfoRect = {{5, 0}, {5 + screen.x / 2, screen.y / 2}};
  // The log may be written from any thread; the overlay only takes the line.
  _listener = std::make_unique<LogListener>(LogListener::TracedFunction(
      [this](LogLevel level, std::string_view text, std::string_view trace) { Collect(level, text, trace); }));
  // OnDisable must remove this same pair of object and method.
  AdsInterop::OnFullscreenAdVisibilityChanged().Add({this, &TestHelper::OnFullscreenAd});
}

void TestHelper::OnDisable() {
  // Comes first so that an overlay disabled with its log open does not leave the game's input
  // switched off.
  CloseErrorsLog();
  _listener.reset();
  AdsInterop::OnFullscreenAdVisibilityChanged().Remove({this, &TestHelper::OnFullscreenAd});
}

void TestHelper::CloseErrorsLog() {
  // Without this check, a call with the log closed would overwrite the input state with an old
  // saved value.
  if (!_openErrorsLog) return;
  _errorContent.clear();
  Input::SetEnabled(_inputWasEnabled);
  _openErrorsLog = false;
}

void TestHelper::OnFullscreenAd(bool visible) {
  if (visible) ++_interShownCount;
}

// Appends one error to the list; lines of other levels are dropped before the lock is taken. The
// work is kept to text and counters, since the caller may be on any thread.
void TestHelper::Collect(LogLevel level, std::string_view message, std::string_view stackTrace) {
  if (level != LogLevel::Error) return;
  const std::lock_guard lock(_logMutex);
  ++_errorsCount;
  _errorsList += fmt::format("-- {}\n", message);
  // Counts the rows beyond the first that a long line needs: 120 characters at 55 a row give 2.
  // The first row is counted in OnGui by its line break.
  _additionalLine += static_cast<int>(message.size()) / _maxLogLineCount;
  int taken = 0;
  for (const std::string_view line : Split(stackTrace, '\n')) {
    if (line.empty()) continue;
    // Three lines pass with taken at 0, 1 and 2; the fourth non-empty one ends the loop. Empty
    // lines do not count.
    if (taken++ == kStackLines) break;
    _additionalLine += static_cast<int>(line.size()) / _maxLogLineCount;
    _errorsList += fmt::format(" > {}\n", line);
  }
  _errorsList += "\n";
}

int TestHelper::ErrorsCount() const {
  const std::lock_guard lock(_logMutex);
  return _errorsCount;
}

int TestHelper::AdditionalLine() const {
  const std::lock_guard lock(_logMutex);
  return _additionalLine;
}

// Returns a copy made under the lock, as Collect may be appending at the same moment.
std::string TestHelper::ErrorsList() const {
  const std::lock_guard lock(_logMutex);
  return _errorsList;
}

std::string TestHelper::SystemInfo(const std::string& scene, int sceneSeconds, int interCount, float runSeconds,
                                   int fps) {
  const int whole = static_cast<int>(runSeconds);
  std::string info = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}", scene, sceneSeconds,
                                 interCount, whole / 60, whole % 60);
  // At 10 frames a second the rate is red, at 15 to 49 orange, from 50 on plain. The red limit
  // must stay below the orange one, because the closing tag is written for anything under the
  // latter.
  if (fps < kRedBelow) {
    info += "<color=red>";
  } else if (fps < kOrangeBelow) {
    info += "<color=orange>";
  }
  info += fmt::format(" FPS: {}", fps);
  if (fps < kOrangeBelow) info += "</color>";
  return info;
}

int TestHelper::FrameRate(float frameSeconds, int last) {
  // The fraction is cut off: a frame of 0.016 seconds gives 62.
  return frameSeconds > 0 ? static_cast<int>(1 / frameSeconds) : last;  // a frame that took no time keeps the last
}

// The cast to int makes the steps: 3.7 becomes 3 and then 1.5.
float TestHelper::TimeScaleOf(float sliderValue) { return static_cast<float>(static_cast<int>(sliderValue)) / 2; }

void TestHelper::LateUpdate() {
  const Vec2 screen = Screen::Size();
  // The overlay's rectangles are measured from the top of the screen.
  const Vec2 pointer{Pointer::Position().x, screen.y - Pointer::Position().y};
  if (Pointer::WentDown() && _mainBtnRect.Contains(pointer)) {
    // Keeps the distance from the pointer to the button's centre, so the button does not jump to
    // the pointer when a drag starts.
    _startTouch = _mainBtnRect.Centre() - pointer;
    _drag = true;
  }
  if (_drag && Pointer::IsDown()) {
    const Vec2 size = _mainBtnRect.Size();
    _mainBtnRect = Rect::Around(pointer + _startTouch, size);
  }
  if (Pointer::WentUp()) _drag = false;

  const float now = Time::Now(Clock::Real);
  // Scene changes are looked for every frame, ahead of the once-a-second gate, so that the scene's
  // time starts on the right frame.
  if (const std::string scene = Stage::ActiveScene(); scene != _scene) {
    _scene = scene;
    _sceneStart = now;
  }
  if (now < _nextUpdateTime) return;
  _nextUpdateTime = now + 1;
  // The rate is that of this one frame, not an average over the second.
  _lastFPS = FrameRate(Time::Delta(Clock::Real), _lastFPS);
  if (_open) {
    _totalSystemInfo = SystemInfo(_scene, static_cast<int>(now - _sceneStart), _interShownCount, now, _lastFPS);
  }
}

void TestHelper::OnGui(Gui& gui) {
  gui.SetFontSize(_mainBtnRect.Size().y / 2);
  const Vec2 screen = Screen::Size();
  // An open log is drawn alone; the return leaves out the rest of the overlay.
  if (_openErrorsLog) {
    const float lineHeight = gui.TextHeight("A", screen.x * 0.95f);
    // The line breaks give the rows before wrapping, and AdditionalLine the wrapped ones. One
    // error with a 120-character message and two short stack lines has 4 breaks, counting the
    // blank line after it, and 2 extra rows at 55 a row: 6 in all.
    const int lines = static_cast<int>(std::ranges::count(_errorContent, '\n')) + AdditionalLine();
    const Vec2 content{screen.x * 0.95f, lineHeight * static_cast<float>(lines)};
    _scrollPosition = gui.BeginScroll({{5, 0}, {screen.x - 10, screen.y}}, _scrollPosition, content);
    // The button spans nearly the whole content, so a press almost anywhere on the text closes the
    // log. There is no return here, as EndScroll must still match BeginScroll.
    if (gui.Button({{0, 0}, {content.x - 20, content.y}})) CloseErrorsLog();
    gui.Label({{0, 0}, content}, _errorContent);
    gui.EndScroll();
    return;
  }
  _open = gui.Toggle(_mainBtnRect, _open, _open ? "Hide" : std::to_string(_lastFPS));
  if (_open) {
    gui.Label(_systemInfoRect, _totalSystemInfo);
    const Vec2 size = _mainBtnRect.Size();
    const Rect slider{{_mainBtnRect.min.x + size.x * 1.1f, _mainBtnRect.min.y},
                      {_mainBtnRect.min.x + size.x * 4.1f, _mainBtnRect.max.y}};
    const float value = gui.Slider(slider, Time::Scale() * 2, 0, kLargestScale);
    // The scale is written only when the slider's half step differs from the present one.
    if (TimeScaleOf(value) != Time::Scale()) {
      Time::SetScale(TimeScaleOf(value));
      // The exchange yields true once, so the audio is told on the first change of speed and not
      // again.
      if (std::exchange(_firstChange, false)) AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
    }
    gui.Label({{slider.min.x, slider.min.y - size.y}, {slider.max.x, slider.min.y}},
              fmt::format("<b>Scale x{}</b>", Time::Scale()));
  }
  if (ErrorsCount() == 0) return;
  const Vec2 size = _mainBtnRect.Size();
  const Rect errors{{_mainBtnRect.min.x, _mainBtnRect.max.y + 3},
                    {_mainBtnRect.min.x + size.x * 2, _mainBtnRect.max.y + 3 + size.y}};
  if (gui.Button(errors, fmt::format("ERRORS: {}", ErrorsCount()))) {
    // A copy is shown, so the text stays still while new errors arrive.
    _errorContent = ErrorsList();
    // Opens at the bottom, where the newest errors are.
    _scrollPosition = {0, std::numeric_limits<float>::max()};
    // Touches on the log must not reach the game below it.
    _inputWasEnabled = Input::IsEnabled();
    Input::SetEnabled(false);
    _openErrorsLog = true;
  }
  const Rect copy{{errors.min.x, errors.max.y + 3}, {errors.max.x, errors.max.y + 3 + size.y}};
  if (gui.Button(copy, "Click to copy")) Service<Clipboard>().SetText(ErrorsList());
}

}  // namespace QEL::Utility
