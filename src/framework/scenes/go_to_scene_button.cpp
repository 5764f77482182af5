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
  // A tap while the screen already fades to another scene is refused by the loader, which says so in the log.
  if (_resetGameMode) AnalyticsManager::SetGameMode(0);
  SceneLoaderBase::SwitchToScene(_safeTarget.empty() ? EnumName(_target) : _safeTarget);
}

}  // namespace QEL::SceneManagement
