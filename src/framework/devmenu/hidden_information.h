#pragma once

#include <string>

#include "framework/core/safe_event.h"
#include "framework/ui/pointer_click.h"

namespace QEL::Utility {

/// The developer menu's hidden spot. Six taps within eight seconds replace the scene by the menu's own, behind a gate
/// that asks for the access code of the settings. Without a code the spot does nothing at all.
class HiddenInformation final : public PointerClickBase {
 public:
  void Describe(engine::Fields& fields) override;

  /// Raised with the menu's group of lines while it is built.
  static SafeEvent<engine::Ref<engine::Object>>& OnCreateGUI();
  /// Whether a menu has been opened in this run.
  static bool& IsOpened();

  void ClearCountClicks() { _clicksInRow = 0; }
  /// Leaves the active scene for the gate.
  static void ShowAccessWindow();
  /// Builds the menu in the present scene; closing it loads `backToSceneName`.
  static void ShowWindow(std::string backToSceneName);

 private:
  void Click(const engine::PointerEvent& event) override;
  engine::Routine ForgetTaps();

  bool _active = true;
  int _clicksInRow = 0;
  engine::RoutineHandle _timer;
};

}  // namespace QEL::Utility
