#include "framework/devmenu/hidden_information.h"

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"
#include "framework/devmenu/access_gate_window.h"
#include "framework/devmenu/hidden_window.h"

namespace QEL::Utility {

using namespace engine;

namespace {

// The menu opens on the tap after these.
constexpr int kTapsToOpen = Utils::isEditor() ? 3 : 5;
constexpr float kSeriesSeconds = 8;
constexpr char kMenuScene[] = "HiddenMenu";
constexpr Color kCameraColor{140.f / 255, 57.f / 255, 57.f / 255, 1};

struct State {
  SafeEvent<Ref<Object>> createGUI;
  bool isOpened = false;
};

Routine OpenGate(std::string backTo) {
  co_await Stage::LoadEmpty(kMenuScene);
  // The engine hears through its one listener, whatever camera there is, so the menu's camera needs none of its own.
  const Ref<Object> camera = Object::Create("Camera");
  camera->Add<Camera>()->SetBackground(kCameraColor);
  AccessGateWindow::Open(QELSettings::Settings().hidden_menu_access_code, &HiddenInformation::ShowWindow,
                         std::move(backTo));
}

}  // namespace

void HiddenInformation::Describe(Fields& fields) { fields.Optional("active", _active); }

SafeEvent<Ref<Object>>& HiddenInformation::OnCreateGUI() { return Global<State>().createGUI; }
bool& HiddenInformation::IsOpened() { return Global<State>().isOpened; }

void HiddenInformation::Click(const PointerEvent& /*event*/) {
  // With no code to open the gate, there is nothing behind the spot, and a drumming child never lands in it.
  if (!_active || QELSettings::Settings().hidden_menu_access_code.empty()) return;
  if (_clicksInRow == 0) _timer = StartRoutine(ForgetTaps());
  if (++_clicksInRow <= kTapsToOpen) return;
  _timer.Stop();
  ClearCountClicks();
  ShowAccessWindow();
}

Routine HiddenInformation::ForgetTaps() {
  co_await Seconds(kSeriesSeconds);
  ClearCountClicks();
}

void HiddenInformation::ShowAccessWindow() { CoroutineHandler::Start(OpenGate(Stage::ActiveScene())); }

void HiddenInformation::ShowWindow(std::string backToSceneName) {
  IsOpened() = true;
  HiddenWindow::Open(std::move(backToSceneName));
}

}  // namespace QEL::Utility
