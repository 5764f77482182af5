#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL::Utility {

/// A gate of digits before the developer menu. The right code calls `success` with the scene to return to; a wrong one
/// clears the field and says nothing. An empty code never opens it.
class AccessGateWindow : public CanvasConstructor, public std::enable_shared_from_this<AccessGateWindow> {
 public:
  /// Builds the gate on a canvas of its own. Its buttons keep it until the canvas ends.
  static std::shared_ptr<AccessGateWindow> Open(std::string accessCode, engine::Callback<std::string> success,
                                                std::string returnScene, bool destroyOnSuccess = true);

  AccessGateWindow(std::string accessCode, engine::Callback<std::string> success, std::string returnScene,
                   bool destroyOnSuccess);

 private:
  void Build();
  void Type(char digit);
  void Enter();
  void Cancel();

  std::string _accessCode;
  engine::Callback<std::string> _success;
  std::string _returnScene;
  bool _destroyOnSuccess;
  engine::Ref<engine::Object> _canvas;
  engine::Ref<engine::InputField> _field;
};

}  // namespace QEL::Utility
