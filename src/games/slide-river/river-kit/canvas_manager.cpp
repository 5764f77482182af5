/*
 * Keeps one set of buttons and panels alive across scenes and rearranges it by the name of each
 * scene that loads. Awake settles which copy stays and subscribes it to scene loads, and Start
 * wires the final panel's two buttons. Each load that matches a known kind of scene runs one of
 * the SetBtns methods, which put the pause panel away and place the left and right buttons through
 * Move. The right button serves two purposes, so its click listener is swapped together with its
 * picture.
 */
#include "games/slide-river/river-kit/canvas_manager.h"

#include "engine/core/strings.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/pause_manager.h"
#include "framework/scenes/scene_loader.h"
#include "game/kit/settings/game_settings.h"

namespace DownhillAlongTheRiver {

using namespace engine;
using QEL::Scenes;
using QEL::SceneLoader::SwitchToScene;

namespace {

constexpr float kSlideSeconds = 0.5f;
// A shown button rests at y -10 and a hidden one at y equal to its own height, so a button 120
// high slides between -10 and 120.
constexpr float kShownButtonY = -10;

// Only the text is lowered, so the part must be given in lower case: "MiniGame" contains "mini",
// but asking for "Mini" would find nothing.
bool Contains(std::string_view text, std::string_view part) { return ToLower(text).find(part) != std::string::npos; }

}  // namespace

void OverlayCanvas::Describe(Fields& fields) {
  fields.Required("panelRect", panelRect);
  fields.Required("leftButt", leftButt);
  fields.Required("rightButt", rightButt);
  fields.Required("soundBtnImage", soundBtnImage);
  fields.Required("Stars", Stars);
  fields.Required("NextScene", NextScene);
  fields.Required("Replay", Replay);
  fields.Required("Fader", Fader);
  fields.Required("OnStar", OnStar);
  fields.Required("OffStar", OffStar);
  fields.Required("playSprite", playSprite);
  fields.Optional("pauseSprite", pauseSprite);
  fields.Required("menuSprite", menuSprite);
  fields.Required("soundsOnSprite", soundsOnSprite);
  fields.Required("soundsOffSprite", soundsOffSprite);
  fields.Optional("scneneNameText", scneneNameText);
  fields.Optional("skipScene", skipScene);
  fields.Action("OnClickResume", this, &OverlayCanvas::OnClickResume);
  fields.Action("OnClickMainMenu", this, &OverlayCanvas::OnClickMainMenu);
  fields.Action("OnClickSound", this, &OverlayCanvas::OnClickSound);
  fields.Action("HideFinalPanel", this, &OverlayCanvas::HideFinalPanel);
}

void OverlayCanvas::Awake() {
  // A copy has to leave before the lines below, or it would subscribe to scene loads and keep
  // itself across scenes as well.
  if (!Claim()) {
    // The one canvas is there already, and a second would stack its buttons over the first.
    Destroy(&GetObject());
    return;
  }
  GetObject().KeepAcrossScenes();
  leftBtnImage = leftButt->Get<Image>();
  rightBtnImage = rightButt->Get<Image>();
  leftButt->OnClick().Add({this, &OverlayCanvas::OnClickPause});
  Stage::OnLoaded().Add({this, &OverlayCanvas::OnSceneLoaded});
  _animator = Get<Animator>();
}

void OverlayCanvas::Start() {
  // Asking a second time changes nothing for the holder: the stored instance is this very object,
  // so Claim answers true again.
  if (!Claim()) return;  // a copy on its way out
  RefreshSoundIcon();
  // Both lambdas look up their scene at the click, not here, so one listener serves whichever
  // scene ShowFinalPanel stored last, and a replay reloads the scene that is current by then.
  NextScene->OnClick().Add({this, [this] { LeaveFinalPanelFor(_nextSceneAfterMG); }});
  Replay->OnClick().Add({this, [this] { LeaveFinalPanelFor(QEL::SceneLoader::GetCurrentScene()); }});
}

// The canvas survives the switch and OnSceneLoaded does not touch the fader, so it has to be
// turned off here or it would still be on in the next scene.
void OverlayCanvas::LeaveFinalPanelFor(Scenes scene) {
  Fader->SetActive(false);
  if (_animator) _animator->SetTrigger("hide");
  SwitchToScene(scene, -1);
}

// The map and the main menu must match by their whole name, the other two by a part in any letter
// case. The order decides for a name with both parts: "mini_cutscene" gets the mini-game buttons.
// A name that matches nothing leaves the buttons as the previous scene set them.
void OverlayCanvas::OnSceneLoaded(std::string_view scene, LoadMode /*mode*/) {
  if (scneneNameText) scneneNameText->SetText(std::string(scene));
  if (scene == EnumName(Scenes::Map)) {
    SetBtnsGameMap(true);
  } else if (scene == EnumName(Scenes::MainMenu)) {
    SetBtnsMainMenu(true);
  } else if (Contains(scene, "mini")) {
    SetBtnsMinigame(true);
  } else if (Contains(scene, "cutscen")) {
    SetBtnsCutscene(true);
  }
}

// Button states

void OverlayCanvas::SetRightAction(void (OverlayCanvas::*action)(), void (OverlayCanvas::*instead)()) {
  // Exactly one of the two actions stays on the button. The check before adding matters when two
  // scenes of the same kind follow each other: without it, one click would run the action twice.
  rightButt->OnClick().Remove({this, instead});
  if (!rightButt->OnClick().Contains({this, action})) rightButt->OnClick().Add({this, action});
}

void OverlayCanvas::SetBtnsGameMap(bool instantly) {
  HidePanel(instantly);
  HideButton(Box(leftButt), instantly);
  ShowButton(Box(rightButt), instantly);
  SetRightAction(&OverlayCanvas::GoToMainMenu, &OverlayCanvas::OnClickSkip);
  if (rightBtnImage) rightBtnImage->SetPicture(menuSprite);
}

// The right button is only moved out of view here and keeps its last listener. The next map or
// cut-scene sets the action again before it matters.
void OverlayCanvas::SetBtnsMainMenu(bool instantly) {
  HidePanel(instantly);
  HideButton(Box(leftButt), instantly);
  HideButton(Box(rightButt), instantly);
}

void OverlayCanvas::SetBtnsMinigame(bool instantly) {
  HidePanel(instantly);
  ShowButton(Box(leftButt), instantly);
  HideButton(Box(rightButt), instantly);
}

void OverlayCanvas::SetBtnsCutscene(bool instantly) {
  HidePanel(instantly);
  HideButton(Box(leftButt), instantly);
  ShowButton(Box(rightButt), instantly);
  SetRightAction(&OverlayCanvas::OnClickSkip, &OverlayCanvas::GoToMainMenu);
  if (rightBtnImage) rightBtnImage->SetPicture(playSprite);
}

// Slides

Ref<RectTransform> OverlayCanvas::Box(const Ref<Button>& button) const { return button->Get<RectTransform>(); }

void OverlayCanvas::ShowButton(Ref<RectTransform> button, bool instantly) {
  Move(button, {0, kShownButtonY}, instantly);
}

void OverlayCanvas::HideButton(Ref<RectTransform> button, bool instantly) {
  Move(button, {0, button->Size().y}, instantly);
}

void OverlayCanvas::ShowPanel(bool instantly) { Move(panelRect, {0, 0}, instantly); }
void OverlayCanvas::HidePanel(bool instantly) { Move(panelRect, {0, panelRect->Size().y}, instantly); }

void OverlayCanvas::Move(Ref<RectTransform> box, Vec2 endPos, bool instantly) {
  // The squared distance is compared, so 1e-10 means closer than 0.00001 units. A box that is
  // already there gets no tween.
  const Vec2 offset = box->AnchoredPosition() - endPos;
  if (glm::dot(offset, offset) < 1e-10f) return;
  if (instantly) {
    box->SetAnchoredPosition(endPos);
  } else {
    AnchoredMoveTo(box, endPos, kSlideSeconds).SetClock(Clock::Real);
  }
}

// Actions

void OverlayCanvas::OnClickPause() {
  QEL::PauseManager::SetPause(true);
  ShowPanel(false);
  HideButton(Box(leftButt), false);
}

void OverlayCanvas::OnClickResume() {
  QEL::PauseManager::SetPause(false);
  HidePanel(false);
  ShowButton(Box(leftButt), false);
}

// The pause panel is still open at this point. Loading the map puts it away, through the instant
// HidePanel in SetBtnsGameMap.
void OverlayCanvas::OnClickMainMenu() {
  QEL::PauseManager::SetPause(false);
  SwitchToScene(Scenes::Map, -1);
}

void OverlayCanvas::GoToMainMenu() {
  ClearAge();
  SwitchToScene(Scenes::MainMenu, -1);
}

void OverlayCanvas::OnClickSkip() { SwitchToScene(skipScene, -1); }

void OverlayCanvas::OnClickSound() {
  // The setting has to change first, because RefreshSoundIcon reads it back to choose the picture.
  Game::GameSettings::EnableSounds(!Game::GameSettings::IsSoundsEnabled());
  RefreshSoundIcon();
}

void OverlayCanvas::RefreshSoundIcon() {
  soundBtnImage->SetPicture(Game::GameSettings::IsSoundsEnabled() ? soundsOnSprite : soundsOffSprite);
}

void OverlayCanvas::ShowFinalPanel(Scenes nextScene, int countOfStar) {
  Fader->SetActive(true);
  _nextSceneAfterMG = nextScene;
  QEL::AudioController::PlaySound("well_done", QEL::StreamGroup::FX, 1, false);
  // A count beyond the panel's stars lights them all.
  const int lit = std::clamp(countOfStar, 0, static_cast<int>(Stars.size()));
  // With three stars, a count of 2 lights indexes 0 and 1, a count of 5 lights all three, and a
  // negative count lights none.
  for (int index = 0; index < lit; ++index) Stars[index]->SetPicture(OnStar);
  if (_animator) _animator->SetTrigger("show");
}

// Puts the panel away without a change of scene, and gives each star its unlit picture so that the
// next show starts from none.
void OverlayCanvas::HideFinalPanel() {
  Fader->SetActive(false);
  if (_animator) _animator->SetTrigger("hide");
  for (const Ref<Image>& star : Stars) star->SetPicture(OffStar);
}

}  // namespace DownhillAlongTheRiver
