/*
 * Brings the strip of games into place, opens it to the finger and lets one press per visit
 * through. Start shuts out pointer input, and ShowIcons gives it back once the strip has spun in
 * or jumped to the last game. From then on introFinished lets the middle icon show its play
 * button. TakePress closes the strip again, and for a pressed icon the next selection change hands
 * the chosen game to the map.
 */
#include "game/flow/map/mini_games_menu_manager.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/flow/map/map_controller.h"

namespace Game {

using namespace engine;

namespace {

constexpr float kIntroDelay = 1;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSpinStepSeconds = 0.2f;
constexpr float kSpinSpeed = 5.5f;
constexpr float kUsualSpeed = 5;

// Kept apart from the component, so that the last game and the flag outlast a visit to the map.
struct ChooserState {
  Ref<MiniGamesMenuManager> instance;
  int lastGameIndex = 0;
  bool launchAfterCutScene = false;
};

}  // namespace

Ref<MiniGamesMenuManager> MiniGamesMenuManager::Instance() { return Global<ChooserState>().instance; }
int& MiniGamesMenuManager::lastGameIndex() { return Global<ChooserState>().lastGameIndex; }
bool& MiniGamesMenuManager::launchAfterCutScene() { return Global<ChooserState>().launchAfterCutScene; }

void MiniGamesMenuManager::Describe(Fields& fields) {
  fields.Required("maxIconScale", maxIconScale);
  fields.Required("minIconScale", minIconScale);
  fields.Required("middlePoint", middlePoint);
  fields.Required("scroller", scroller);
  fields.Required("icons", icons);
  fields.Required("graphicRaycaster", graphicRaycaster);
  fields.Optional("swipeNum", swipeNum);
  fields.Action("HideAllPlayButtons", this, &MiniGamesMenuManager::HideAllPlayButtons);
  fields.Action("ActivateCurrentButton", this, &MiniGamesMenuManager::ActivatePlayButton);
}

void MiniGamesMenuManager::Validate() const {
  const Object& list = scroller->GetObject();
  // Element i must hold game i + 1, because ShowIcons and ActivatePlayButton use a list index as
  // an icon's index. A wrong count ends the check before an icon is read out of range.
  bool inOrder = std::ssize(icons) == list.ChildCount();
  for (int i = 0; inOrder && i < list.ChildCount(); ++i) {
    inOrder = icons[i]->GameIndex() == i + 1 && icons[i]->GetObject().SiblingIndex() == i;
  }
  if (!inOrder) throw std::invalid_argument("'icons' must be the list's elements, with the games in order from 1");
}

void MiniGamesMenuManager::Awake() { Global<ChooserState>().instance = this; }

void MiniGamesMenuManager::Start() {
  graphicRaycaster->SetPointerInput(false);
  scroller->SetDelayedSelectionChange(true);
  HideAllPlayButtons();
  StartRoutine(ShowIcons());
}

Routine MiniGamesMenuManager::ShowIcons() {
  const Ref<DataScript> store = DataScript::Ensure();
  // Read and cleared in one step, so that the spin plays once and the next visit jumps straight to
  // its game.
  if (std::exchange(store->mapAfterCutScene, false)) {
    co_await SpinIn();
  } else {
    scroller->Get<RectTransform>()->SetAnchoredPosition({0, scroller->Get<RectTransform>()->AnchoredPosition().y});
    // Game 7 is at index 6. Before the first choice the number is 0, which is raised to 1 and
    // gives index 0.
    scroller->JumpTo(std::max(lastGameIndex(), 1) - 1);
  }
  scroller->SetLayoutMode(MagneticList::LayoutMode::Circular);
  scroller->SetEndless(true);
  graphicRaycaster->SetPointerInput(true);
  // Must come before ActivatePlayButton, which does nothing until this is set.
  introFinished = true;
  HideAllPlayButtons();
  ActivatePlayButton();
}

Routine MiniGamesMenuManager::SpinIn() {
  QEL::AudioController::PlaySound("n-48");
  co_await Seconds(kIntroDelay);

  scroller->SetTransitionSpeed(kSpinSpeed);
  const Ref<RectTransform> rect = scroller->Get<RectTransform>();
  co_await AnchoredMoveTo(rect, {0, rect->AnchoredPosition().y}, kSlideSeconds).SetEase(Ease::Linear);
  // Ten swipes take 10 * 0.2 = 2 seconds, or 3.3 with the delay and the slide; at 0 the strip only
  // slides in.
  for (int i = 0; i < swipeNum; ++i) {
    scroller->ScrollBack();
    co_await Seconds(kSpinStepSeconds);
  }
  scroller->SetTransitionSpeed(kUsualSpeed);
}

bool MiniGamesMenuManager::TakePress() {
  // Icons and GoHome share this flag, so the first of them wins. Nothing here sets it back.
  if (std::exchange(_isPressed, true)) return false;
  // A swipe now would carry the chosen icon away from under its ticket.
  scroller->SetInteractable(false);
  for (const Ref<MiniGameIcon>& icon : icons) icon->Get<Button>()->SetInteractable(false);
  return true;
}

void MiniGamesMenuManager::ScrollerOnSelectionChangeAddListener() {
  scroller->OnSelectionChange().Add({this, &MiniGamesMenuManager::Scroller_OnSelectionChange});
}

void MiniGamesMenuManager::Scroller_OnSelectionChange(Ref<Object> selected) {
  // An empty selection leaves the listener in place to wait for a real one.
  if (!selected) return;
  // Removed before the game is started, or a later change of selection would pay for it a second
  // time.
  scroller->OnSelectionChange().Remove({this, &MiniGamesMenuManager::Scroller_OnSelectionChange});
  if (const auto map = Map::MapController::Instance()) map->NextScene(selected, lastGameIndex());
}

void MiniGamesMenuManager::HideAllPlayButtons() {
  for (const Ref<MiniGameIcon>& icon : icons) icon->HidePlayButton();
}

void MiniGamesMenuManager::ActivatePlayButton() {
  if (introFinished) icons.at(scroller->SelectedIndex())->ShowPlayButton();
}

}  // namespace Game
