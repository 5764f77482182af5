/*
 * Runs the dress-up screen, where one set of piece buttons serves every character and category.
 * UpdateIcons refills those buttons for the current pair, and a press on one comes back through
 * Clothing's shared event to SetDress, which dresses the current character. Until the tour has
 * been done, Start runs it, opening one button at a time and bringing in the OK button at the end;
 * afterwards the first pick brings it in. CompleteAndContinue stores the defaults for untouched
 * parts and leaves for the map.
 */
#include "game/flow/dress_up/dress_up_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/next_frame_call.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"

namespace Game {

using namespace engine;
using namespace QEL;
using Part = Clothing::Part;

namespace {

constexpr std::string_view kTourDoneKey = "dressHint";
constexpr size_t kTourStops = 4;

constexpr float kWardrobeAwayX = 200;
constexpr float kWardrobeShownX = -200;
constexpr float kSlideOutSeconds = 0.2f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kChosenScale = 1.2f;
constexpr float kScaleSeconds = 0.7f;
constexpr float kOkSeconds = 2;
constexpr char kWelcome[] = "vk-69";
constexpr float kWelcomeFadeSeconds = 0.2f;

bool IsTourDone() {
  const Ref<DataScript> store = DataScript::Instance();
  // Either mark is enough, so this also works when no store is published.
  return (store && store->dressingHint) || Preferences::GetInt(kTourDoneKey) != 0;
}

/// The chosen button of a row keeps its pressed look.
void ShowChosen(const Button& button, bool chosen) {
  button.Get<Image>()->SetPicture(chosen ? button.PressedPicture() : button.DisabledPicture());
}

}  // namespace

void DressUpManager::Describe(Fields& fields) {
  fields.Required("charactersData", _charactersData);
  fields.Optional("currentCharacter", _currentCharacter);
  fields.Required("charactersButtons", _charactersButtons);
  fields.Required("smogEffect", _smogEffect);
  fields.Required("kitButtons", _kitButtons);
  fields.Required("buttons", _buttons);
  fields.Required("iconsHolder", _iconsHolder);
  fields.Required("scroll", _scroll);
  fields.Required("okButton", _okButton);
  fields.Required("okButtonShow", _okButtonShow);
  fields.Required("hintPoints", _hintPoints);
  fields.Required("finger", _finger);
  fields.Action("ChangeCharacter", this, &DressUpManager::ChangeCharacter);
  fields.Action("ShowHats", this, &DressUpManager::ShowHats);
  fields.Action("ShowSwimsuit", this, &DressUpManager::ShowSwimsuit);
  fields.Action("ShowBoots", this, &DressUpManager::ShowBoots);
  fields.Action("UpdateIcons", this, &DressUpManager::UpdateIcons);
  fields.Action("CompleteAndContinue", this, &DressUpManager::CompleteAndContinue);
}

void DressUpManager::Validate() const {
  if (_kitButtons.size() != static_cast<size_t>(Part::Count)) throw std::runtime_error("kitButtons must be three");
  // Tour reads the stops by the fixed indices 0 to 3.
  if (_hintPoints.size() != kTourStops) throw std::runtime_error("hintPoints must be four");
  for (int number = 1; number <= std::ssize(_charactersButtons); ++number) {
    // Character numbers run from 1 to the number of character buttons, and KitOf throws if one of
    // them has no kit.
    const CharacterKitData& kit = KitOf(number);
    for (const Part part : {Part::head, Part::body, Part::legs}) {
      const std::vector<ClothingData> pieces = kit.Pieces(part);
      const auto fits = [&](const ClothingData& piece) { return kit.objCharacter->CanWear(part, piece.attachName); };
      // ReloadIcons takes pieces[i] for each button i, so a shorter list would be read past its
      // end and a longer one would hide pieces.
      if (pieces.size() == _buttons.size() && std::ranges::all_of(pieces, fits)) continue;
      throw std::runtime_error(fmt::format("character {} needs a piece for each button ({})", number, EnumName(part)));
    }
  }
}

// The event is global and outlives this screen, so OnDisable has to take the handler off again.
void DressUpManager::OnEnable() { Clothing::ClickEvent().Add({this, &DressUpManager::SetDress}); }

void DressUpManager::OnDisable() { Clothing::ClickEvent().Remove({this, &DressUpManager::SetDress}); }

void DressUpManager::Start() {
  // Comes before the wardrobe is first filled, because ReloadIcons shows copies of the pieces in
  // the kits.
  UnlockWonItems();
  if (Preferences::GetInt(kTourDoneKey) != 0) {
    // Opens the wardrobe as if the child had pressed the body button, running whatever is bound to
    // it.
    _kitButtons[static_cast<size_t>(Part::body)]->OnClick().Raise();
    Clothing::ClickEvent().Add({this, &DressUpManager::OnFirstPick});
  } else {
    StartRoutine(Tour());
  }
  const Ref<DataScript> store = DataScript::Instance();
  if (store && store->mapAfterCutScene) AudioController::PlaySound(kWelcome);
}

void DressUpManager::UnlockWonItems() {
  const Ref<DataScript> store = DataScript::Instance();
  if (!store) return;
  for (CharacterKitData& kit : _charactersData) {
    for (std::vector<ClothingData>& pieces : kit.data) {
      // This can only clear a lock: a locked piece that was won becomes unlocked, and a piece
      // without a lock stays so.
      for (ClothingData& piece : pieces) piece.isLock &= !store->CheckUnlockItems(piece.ID());
    }
  }
}

const CharacterKitData& DressUpManager::KitOf(int character) const {
  // Looks for the kit's own number, not its place in the list, so the kits may stand in any order.
  const auto kit = std::ranges::find(_charactersData, character, &CharacterKitData::character);
  if (kit == _charactersData.end()) throw std::runtime_error(fmt::format("character {} has no kit", character));
  return *kit;
}

void DressUpManager::SetDress(const Clothing& clothing) {
  // The child has understood; let the otter's joy be heard instead of the rest of the welcome.
  AudioController::StopSound(kWelcome, kWelcomeFadeSeconds);
  KitOf(_currentCharacter).objCharacter->ChangeDress(clothing.GetPart(), clothing.AttachName());
}

void DressUpManager::ChangeCharacter(int index) {
  _smogEffect->Play();
  AudioController::PlaySound("puff");
  // A press on the character already on stage gets the smoke and the sound, and nothing else.
  if (index == _currentCharacter) return;

  // Whatever was on its way (the wardrobe, the OK button, a category growing) arrives at once.
  Tweens::All().Kill(Ending::Complete);
  const Ref<DressUpCharacter> chosen = KitOf(index).objCharacter;
  _currentCharacter = index;
  for (int i = 0; i < std::ssize(_charactersButtons); ++i) {
    _charactersButtons[i]->GetObject().SetLocalScale(1.f);
    // Buttons count from 0 and characters from 1: for character 2, the button with i = 1 is the
    // chosen one.
    ShowChosen(*_charactersButtons[i], i + 1 == index);
  }
  for (const CharacterKitData& kit : _charactersData)
    kit.objCharacter->GetObject().SetActive(kit.objCharacter == chosen);
}

void DressUpManager::ShowCategory(Part part) {
  // Stores the new category and compares the old one in a single step, so pressing the open
  // category again does not reload it.
  if (std::exchange(_currentPart, part) == part) return;
  UpdateIcons();
  for (size_t i = 0; i < _kitButtons.size(); ++i) {
    const bool chosen = i == static_cast<size_t>(part);
    const Ref<Object> button = _kitButtons[i]->GetObject();
    ShowChosen(*_kitButtons[i], chosen);
    // Ends a scaling still under way from an earlier press, which would otherwise work against the
    // new one.
    Tweens::Of(button).Kill();
    ScaleTo(button, chosen ? kChosenScale : 1, kScaleSeconds).SetEase(Ease::OutBack);
  }
}

void DressUpManager::UpdateIcons() {
  // Count stands for no category chosen, so there is nothing to fill the buttons with.
  if (_currentPart == Part::Count) return;
  // Both the old routine and its slide must end first; otherwise two reloads would move the same
  // holder and fill the same buttons.
  _reload.Stop();
  Tweens::Of(_iconsHolder).Kill();
  _reload = StartRoutine(ReloadIcons(_currentPart));
}

Routine DressUpManager::ReloadIcons(Part part) {
  const float y = _iconsHolder->AnchoredPosition().y;
  // The holder slides out to x = 200, gets its new pieces there, and then slides back to x = -200,
  // keeping its height.
  co_await AnchoredMoveTo(_iconsHolder, {kWardrobeAwayX, y}, kSlideOutSeconds);

  // The character is read only after the slide out, so one chosen during those 0.2 seconds already
  // gets its own pieces. The category is the one that the routine was started with.
  const std::vector<ClothingData> pieces = KitOf(_currentCharacter).Pieces(part);
  for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->UpdateInfo(pieces[i]);
  EnableIcons(false);

  co_await AnchoredMoveTo(_iconsHolder, {kWardrobeShownX, y}, kSlideInSeconds);
  // During the tour the icons stay off, as AskFor alone decides which button may be pressed.
  if (IsTourDone()) EnableIcons(true);
}

void DressUpManager::OnFirstPick(const Clothing& /*clothing*/) {
  // Takes itself off, so later picks do not start the OK button's move again.
  Clothing::ClickEvent().Remove({this, &DressUpManager::OnFirstPick});
  ShowOkButton();
}

void DressUpManager::ShowOkButton() {
  MoveTo(_okButton, _okButtonShow->Position(), kOkSeconds).SetEase(Ease::OutElastic);
}

void DressUpManager::CompleteAndContinue() {
  // A second press while the map is loading does nothing.
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  // Covers every character, including those never brought on stage, so each has something stored
  // for all three parts.
  for (const CharacterKitData& kit : _charactersData) kit.objCharacter->SetDefaultDress();
  SceneLoader::SwitchToScene(Scenes::Map);
}

// Switches everything off and then asks for the stops in turn, with the same piece button used
// twice: once before and once after stops 2 and 3.
Routine DressUpManager::Tour() {
  constexpr float kReloadSeconds = kSlideOutSeconds + kSlideInSeconds;
  const Ref<Button> piece = _hintPoints[1];
  EnableControls(false);

  co_await AskFor(_hintPoints[0]);
  // Waits 0.2 + 0.5 = 0.7 seconds for a reload to finish. ReloadIcons switches the piece buttons
  // off halfway through, which would undo the enabling in AskFor and leave the finger pointing at
  // a dead button.
  co_await Seconds(kReloadSeconds);
  co_await AskFor(piece);
  co_await AskFor(_hintPoints[2]);
  co_await AskFor(_hintPoints[3]);
  co_await Seconds(kReloadSeconds);
  co_await AskFor(piece);

  Preferences::SetInt(kTourDoneKey, 1);
  NextFrameCall::SavePrefs();
  // Both marks are set before the controls open, so a reload that ends from now on switches its
  // icons on.
  if (const Ref<DataScript> store = DataScript::Instance()) store->dressingHint = true;
  EnableControls(true);
  ShowOkButton();
}

Routine DressUpManager::AskFor(Ref<Button> stop) {
  // Cleared before the handler is added, or the press that ended the previous stop would end this
  // one too.
  _completeStep = false;
  stop->OnClick().Add({this, &DressUpManager::CompleteStep});
  stop->SetEnabled(true);
  _finger->SetActive(true);
  while (!_completeStep) {
    // Follows the button every frame, as it may still be sliding or growing.
    _finger->SetPosition(stop->GetObject().Position());
    co_await NextFrame();
  }
  _finger->SetActive(false);
  stop->SetEnabled(false);
  // The piece button is asked for twice, so a handler left behind would be added a second time.
  stop->OnClick().Remove({this, &DressUpManager::CompleteStep});
}

void DressUpManager::EnableIcons(bool enable) {
  for (const Ref<Clothing>& icon : _buttons) icon->Activate(enable);
}

void DressUpManager::EnableControls(bool enable) {
  EnableIcons(enable);
  _scroll->SetInteractable(enable);
  for (const Ref<Button>& button : _kitButtons) button->SetEnabled(enable);
  for (const Ref<Button>& button : _charactersButtons) button->SetEnabled(enable);
}

}  // namespace Game
