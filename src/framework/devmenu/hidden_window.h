#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL::Utility {

/// The developer menu: build and device facts, a row of fixed buttons, and all that the modules add through their
/// `HiddenMenuExtension`s, highest priority first. Closing it loads the scene that it replaced.
class HiddenWindow : public CanvasConstructor, public std::enable_shared_from_this<HiddenWindow> {
 public:
  static constexpr float rightScrollOffset = 25;
  static constexpr float singleControllLineHeight = 70;

  /// Builds it over the next frames on a canvas of its own.
  static std::shared_ptr<HiddenWindow> Open(std::string backToSceneName);

  explicit HiddenWindow(std::string backToSceneName);

  /// Calls every extension of the kind, in order, and answers how many succeeded. A failure is logged.
  int AttachExtensions(HiddenMenuExtension::Kind kind, const std::function<void(const HiddenMenuExtension&)>& call);

  static void OpenRateAppURL();
  /// Puts the test overlay on the service host, or takes it away.
  static void ToggleTestHelper(bool enabled);
  void CloseWindow();

 private:
  engine::Routine Build();
  std::string BuildInfo();
  float CreateControllLines(float contentHeight);
  void Progress(float share);
  void ResizeContent(float height);

  std::string _backToSceneName;
  float _safeAreaTopOffset = 0;
  RectView _main;
  engine::Ref<engine::Object> _loading;
  engine::Ref<engine::RectTransform> _loadProgressRect;
  std::vector<HiddenMenuExtension> _extensions;
};

}  // namespace QEL::Utility
