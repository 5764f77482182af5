#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace QEL {

/// Passes on what the platform says about the application.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
 public:
  /// Raised with true when the app goes into the background, and with false when it returns.
  static SafeEvent<bool>& OnPause();
  static SafeEvent<bool>& OnFocus();
  /// Raised at the end; the preferences are saved after it.
  static SafeEvent<>& OnQuit();

 private:
  void Awake() override;
};

}  // namespace QEL
