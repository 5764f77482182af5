/*
 * Sizes a game's icon by its distance from the strip's middle and turns presses on it into the
 * start of its game. Both kinds of press go through Choose, which asks the strip for the visit's
 * one press and notes the game. A press on the play button then calls the map at once, while one
 * on the icon leaves the call to the strip's selection change.
 */
#include "game/flow/map/mini_game_icon.h"

#include "engine/core/enum_names.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/map/games.h"
#include "game/flow/map/map_controller.h"
#include "game/flow/map/mini_games_menu_manager.h"

namespace Game {

using namespace engine;

namespace {

/// The scale that an icon loses with each unit from the middle.
constexpr float kShrinkPerUnit = 0.1f;
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.2f;

}  // namespace

void MiniGameIcon::Describe(Fields& fields) {
  fields.Required("gameIndex", gameIndex);
  fields.Required("playButton", playButton);
  fields.Optional("button", _button);
  fields.Required("animator", _animator);
}

void MiniGameIcon::Validate() const {
  // Awake looks the scene up by this number, and the table has no entry for others.
  if (!Map::IsGame(gameIndex)) throw std::invalid_argument("'gameIndex' is not the number of a game");
  if (!Get<Button>()) throw std::invalid_argument("an icon needs a Button");
  _animator->RequireStates({"Chosen", "Asleep", "Stir"});
}

void MiniGameIcon::Awake() { _isAsleep = !Stage::Exists(EnumName(Map::SceneOfGame(gameIndex))); }

void MiniGameIcon::Start() {
  GetValues();
  Get<Button>()->OnClick().Add({this, &MiniGameIcon::OnIconButtonPress});
  // Either button may be absent, and both lead to the same handler.
  for (const Ref<Button>& play : {playButton->Get<Button>(), _button}) {
    if (play) play->OnClick().Add({this, &MiniGameIcon::OnPlayButtonPress});
  }
  if (_isAsleep) _animator->SetTrigger("Asleep");
}

// The strip sets its instance in Awake, so this is called from Start, not from the icon's own
// Awake.
void MiniGameIcon::GetValues() {
  const Ref<MiniGamesMenuManager> strip = MiniGamesMenuManager::Instance();
  maxScale = strip->MaxIconScale();
  minScale = strip->MinIconScale();
  middlePoint = strip->MiddlePoint();
}

void MiniGameIcon::Update() {
  Object& icon = GetObject();
  // An icon that something else has scaled beyond the maximum is left alone.
  if (icon.LocalScale().x > maxScale) return;
  const float distance = glm::distance(icon.Position(), middlePoint->Position());
  // With a maximum of 1 and a minimum of 0.5, an icon 3 units away gets 0.7, and one 8 units away
  // gets 0.5 instead of 0.2.
  icon.SetLocalScale(std::max(maxScale - distance * kShrinkPerUnit, minScale));
}

void MiniGameIcon::OnIconButtonPress() {
  if (Choose()) MiniGamesMenuManager::Instance()->ScrollerOnSelectionChangeAddListener();
}

void MiniGameIcon::OnPlayButtonPress() {
  if (Choose()) Map::MapController::Instance()->NextScene(GetObject(), gameIndex);
}

bool MiniGameIcon::Choose() {
  // Tested before TakePress, so that a tap on a sleeping icon does not use up the visit's press.
  if (_isAsleep) {
    _animator->SetTrigger("Stir");
    QEL::AudioController::PlaySound("fx-12");
    return false;
  }
  if (!MiniGamesMenuManager::Instance()->TakePress()) return false;
  // Must be set before the strip's listener runs, which passes this number on to NextScene.
  MiniGamesMenuManager::lastGameIndex() = gameIndex;
  MiniGamesMenuManager::launchAfterCutScene() = false;
  _animator->SetTrigger("Chosen");
  QEL::AudioController::PlaySound("fx-5");
  return true;
}

void MiniGameIcon::ShowPlayButton() {
  if (_isAsleep) return;
  playButton->SetActive(true);
  // A hiding tween still under way would shrink the button again.
  Tweens::Of(playButton).Kill();
  ScaleTo(playButton, 1.f, kShowSeconds).SetEase(Ease::OutBack);
}

void MiniGameIcon::HidePlayButton() {
  if (!playButton->IsActiveSelf()) return;
  playButton->SetActive(false);
  Tweens::Of(playButton).Kill();
  ScaleTo(playButton, 0.f, kHideSeconds);
}

}  // namespace Game
