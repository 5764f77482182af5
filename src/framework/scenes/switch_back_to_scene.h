#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "framework/scenes/scenes.h"

namespace QEL::SceneManagement {

/// Leaves the scene when Escape or the back key is pressed.
class SwitchBackToScene final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Goes to the scene now.
  void Action() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnKeyPressed(engine::Key key) const;

  Scenes _targetScene = Scenes::None;
  /// In place of the target, a scene that is not in the catalogue.
  std::string _sceneName;
};

}  // namespace QEL::SceneManagement
