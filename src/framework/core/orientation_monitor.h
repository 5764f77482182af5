#pragma once

#include "framework/core/agent_object.h"

namespace QEL {

/// Reports when the screen turns between landscape and portrait.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
 public:
  /// Ignored on a device whose screen cannot turn.
  static void AddOnOrientationChanged(engine::Action subscriber);
  static void RemoveOnOrientationChanged(const engine::Action& subscriber);

  /// What the subscribers were last told.
  static bool IsLandscape() { return CheckAgent()->_landscape; }
  /// What holds right now.
  static bool CheckLandscapeOrientation();

 private:
  void Update() override;

  bool _landscape = CheckLandscapeOrientation();
};

}  // namespace QEL
