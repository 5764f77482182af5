/*
 * Prepares the shared DataScript for the menu, starts the ambience and drops the play button in. A
 * tap then reaches HandleClick, which waits two seconds before Leave stops the ambience and
 * switches scene.
 */
#include "game/flow/menu/main_menu_controller.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/kit/finger_hints/finger_manager.h"
#include "game/kit/helpers/published.h"

namespace Game {

using namespace engine;
using namespace QEL;

namespace {

constexpr std::string_view kAmbience = "fx-10";
constexpr float kLeaveSeconds = 2;

}  // namespace

Ref<MainMenuController> MainMenuController::Instance() { return Game::Published<MainMenuController>::Instance(); }

void MainMenuController::Describe(Fields& fields) {
  fields.Required("buttonPlay", _buttonPlay);
  fields.Optional("sceneForTest", _sceneForTest);
}

void MainMenuController::Start() {
  Game::Published<MainMenuController>::Publish(this);
  QEL_Tutorials::FingerManager::Init();

  const Ref<DataScript> store = DataScript::Ensure();
  // MovieController::Start reads this flag to open the story with the morning at home, and then
  // clears it.
  store->isMenu = true;
  store->SetIsNewMap(true);
  store->ChangeBackgroundMusic();
  AudioController::PlaySound(kAmbience, StreamGroup::FX, 1, true);

  _buttonPlay->Show();
  _buttonPlay->OnClick().Add({this, &MainMenuController::HandleClick});
}

void MainMenuController::HandleClick() { DelayedCall(kLeaveSeconds, {this, &MainMenuController::Leave}, Clock::Real); }

void MainMenuController::Leave() {
  AudioController::StopSound(kAmbience);
  // Scenes::None means that no other scene was chosen, so StartVideo is loaded; with Scenes::Map
  // in the field, the button would lead to the map instead.
  SceneLoader::SwitchToScene(_sceneForTest == Scenes::None ? Scenes::StartVideo : _sceneForTest);
}

}  // namespace Game
