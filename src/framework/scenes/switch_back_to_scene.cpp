/*
 * While enabled, listens for Escape and answers it by asking the scene loader for the configured
 * scene.
 */
#include "framework/scenes/switch_back_to_scene.h"

#include "framework/core/key_listener.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL::SceneManagement {

using namespace engine;

void SwitchBackToScene::Describe(Fields& fields) {
  fields.Optional("target_scene", _targetScene);
  fields.Optional("sceneName", _sceneName);
  fields.Action("Action", this, &SwitchBackToScene::Action);
}

void SwitchBackToScene::Action() const {
  // A non-empty name wins over the catalogue entry, whose enum name is otherwise used as the
  // scene's name.
  SceneLoaderBase::SwitchToScene(_sceneName.empty() ? EnumName(_targetScene) : _sceneName);
}

void SwitchBackToScene::OnEnable() { KeyListener::AddKey(Key::Escape, {this, &SwitchBackToScene::OnKeyPressed}); }

// Takes the same object and method pair that OnEnable registered.
void SwitchBackToScene::OnDisable() { KeyListener::OnKeyPressed().Remove({this, &SwitchBackToScene::OnKeyPressed}); }

void SwitchBackToScene::OnKeyPressed(Key key) const {
  if (key == Key::Escape) Action();
}

}  // namespace QEL::SceneManagement
