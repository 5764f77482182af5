/*
 * Pops a button in from nothing to its own size and, separately, sends a touch on a PlayScript to
 * the map. The two classes share no state.
 */
#include "game/flow/menu/play_button.h"

#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"

namespace Game {

using namespace engine;
using namespace QEL;

namespace {

constexpr float kGrowSeconds = 0.5f;

}  // namespace

Ref<PlayButton> PlayButton::Instance() { return Game::Published<PlayButton>::Instance(); }

void PlayButton::Describe(Fields& fields) {
  fields.Optional("IsGoldGame", IsGoldGame);
  fields.Optional("splesh", _splesh);
  fields.Optional("isRewardedButton", isRewardedButton);
}

void PlayButton::Awake() { Game::Published<PlayButton>::Publish(this); }

void PlayButton::Start() {
  InitSprite();
  // The scale has to be saved before it is zeroed, since Action grows the object back to the saved
  // value.
  _scale = GetObject().LocalScale();
  GetObject().SetLocalScale(0);
  Action();
}

void PlayButton::Action(int /*direction*/) { ScaleTo(GetObject(), _scale, kGrowSeconds); }

void PlayButton::InitSprite() {
  // Update calls this too, so a flag set after Start still brings the decoration out.
  if (IsGoldGame && _splesh) _splesh->SetActive(true);
}

void PlayScript::Play() {
  // A touch during a load is dropped, before it can reach PlayAllMiniGame or ask for a second
  // switch.
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  DataScript::Ensure()->PlayAllMiniGame();
  SceneLoader::SwitchToScene(Scenes::Map);
}

}  // namespace Game
