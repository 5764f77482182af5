#pragma once

#include "framework/scenes/scenes.h"
#include "framework/ui/pointer_click.h"

namespace QEL::SceneManagement {

/// Leaves the scene when its element is tapped.
class GoToSceneButton final : public PointerClickBase {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Click(const engine::PointerEvent& eventData) override;

  Scenes _target = Scenes::None;
  /// In place of the target, a scene that is not in the catalogue.
  std::string _safeTarget;
  bool _resetGameMode = false;
};

}  // namespace QEL::SceneManagement
