#include "framework/scenes/go_to_scene_button.h"

#include "framework/analytics/analytics_manager.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL::SceneManagement {

using namespace engine;

void GoToSceneButton::Describe(Fields& fields) {
  fields.Optional("target", _target);
  fields.Optional("safeTarget", _safeTarget);
  fields.Optional("resetGameMode", _resetGameMode);
}

void GoToSceneButton::Click(const PointerEvent& /*eventData*/) {
  // A child's second tap while the screen already fades is too late to change where it goes. It is let go with a line
  // in the log, not an error: only a second switch asked for by code is a fault.
  if (SceneLoaderBase::IsLoadingLevel()) {
    Log::Info("{}: the screen already fades to {}, so the tap is let go", GetObject().Name(),
              SceneLoaderBase::GetTargetSceneName());
    return;
  }
  if (_resetGameMode) AnalyticsManager::SetGameMode(0);
  SceneLoaderBase::SwitchToScene(_safeTarget.empty() ? EnumName(_target) : _safeTarget);
}

}  // namespace QEL::SceneManagement
