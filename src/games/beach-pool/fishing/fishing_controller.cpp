/*
 * Runs the fishing round from the intro to the finish panel. Start keeps play paused until the
 * intro's callback, InitScene, opens it, and ShowFirstQuest then brings in the first quest. After
 * that taps drive the game: a fish's click event reaches FishCheck, which sends a wanted fish to
 * the pail and adds to the quest, and CheckProgress either swaps in the next quest or ends the
 * round. Landed fish come back separately through FishArrived. The endings share _isGameOver,
 * which is set by whichever comes first and shuts out the others and further taps.
 */
#include "games/beach-pool/fishing/fishing_controller.h"

#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace Fishing {

using namespace engine;
using namespace Game;
using QEL::AudioController;

namespace {

constexpr char kWaterSound[] = "fx-17";
constexpr char kHowToPlayLine[] = "n-63";
constexpr char kFullPailLine[] = "n-31";

constexpr Vec2 kHiddenPanelPlace{-115, -115};
// The cloud's bulges reach past its box, so both keep clear of the left edge on every screen.
constexpr Vec2 kMiniCloudPlace{32, 84};
constexpr Vec2 kQuestPanelPlace{128, 172};
constexpr float kPopSeconds = 0.15f;
// Two pops of 0.15 s, so the quest changes just as the panel is back at full size.
constexpr float kSecondsToNextQuest = 0.3f;
/// The first quest comes in halfway through the line that explains the game.
constexpr float kFirstQuestAfterShare = 0.5f;
constexpr float kFirstQuestBreath = 0.1f;
/// When no voice could play, the next may come after this.
constexpr float kSilentCooldown = 0.1f;

constexpr int kFingerOrder = 30;
constexpr std::string_view kFingerLayer = "Game";

}  // namespace

void FishingController::Quest::Describe(Fields& fields) {
  fields.Required("questIcon", questIcon);
  fields.Optional("target", target);
  fields.Required("requireTypes", requireTypes);
}

Ref<FishingController> FishingController::Instance() { return Published<FishingController>::Instance(); }

void FishingController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("listOfFishesGO", listOfFishesGO);
  fields.Required("pailController", pailController);
  fields.Required("pail", pail);
  fields.Required("avaliableQuests", avaliableQuests);
  fields.Required("questIconUI", _questIconUI);
  fields.Required("resultIconUI", _resultIconUI);
  fields.Required("questPanel", _questPanel);
  fields.Required("miniCloud", _miniCloud);
  fields.Required("filler", _filler);
  fields.Required("incorrectSouds", incorrectSouds);
  fields.Required("correctSouds", correctSouds);
  fields.Required("gameTimer", _gameTimer);
  fields.Optional("timeGame", _timeGame);
  fields.Optional("currentFish", currentFish);
  fields.Optional("onCatch", _onCatch);
  fields.Optional("onMiss", _onMiss);

  fields.Action("ViewDialog", this, &FishingController::ViewDialog);
  fields.Action("ExitButton", this, &FishingController::ExitButton);
}

void FishingController::Validate() const {
  // Each draw takes one quest away, and CheckProgress ends the game at two left: three quests give
  // one to play, five give three.
  if (std::ssize(avaliableQuests) <= kQuestsLeftAtTheEnd)
    throw std::runtime_error("the pond needs three quests at least");
  for (const Quest& quest : avaliableQuests) {
    if (quest.target <= 0 || quest.requireTypes.empty()) throw std::runtime_error("each quest must want some fish");
  }
  if (incorrectSouds.empty() || correctSouds.empty()) throw std::runtime_error("each reaction needs a voice");
}

// The event is shared by all fish, not owned by this controller, so OnDisable has to remove the
// same pair of object and method.
void FishingController::OnEnable() { FishController::ClickEvent().Add({this, &FishingController::FishCheck}); }

void FishingController::OnDisable() { FishController::ClickEvent().Remove({this, &FishingController::FishCheck}); }

void FishingController::Start() {
  startQuestPosition = startMiniCloudPosition = kHiddenPanelPlace;
  // FishCheck ignores taps until InitScene clears this.
  isPause = true;
  // A tapped fish looks the controller up through Instance() and stays where it is if there is
  // none.
  Published<FishingController>::Publish(this);
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();
  StartAudioDialog({this, &FishingController::InitScene});
  pail->SetActive(true);
  _gameTimer->Wait(_timeGame);
  _isGameOver = false;
}

void FishingController::InitScene() {
  isPause = false;
  countFish = 0;
  pailController->Init();
  AudioController::PlaySound(kWaterSound, QEL::StreamGroup::FX, 1, /*loop=*/true);
  StartRoutine(ShowFirstQuest());
}

Routine FishingController::ShowFirstQuest() {
  AudioController::PlaySound(kHowToPlayLine);
  // A line of 6 s gives 6 * 0.5 + 0.1 = 3.1 s.
  co_await Seconds(AudioController::GetSoundLength(kHowToPlayLine) * kFirstQuestAfterShare + kFirstQuestBreath);
  GenerateQuest();
  // This calls GenerateQuest again after its wait, but the quest just drawn is not done, so that
  // second call returns at once.
  StartRoutine(ChangeQuestPanel());

  // The finger shows on every visit. Until the day's first right catch only a right fish sends it away; after that,
  // a tap on any leaping fish does.
  const auto finger = TutorialScript::Instance();
  if (!finger || !currentQuest) co_return;
  for (const auto& fish : listOfFishesGO) {
    if (fish->GetObject().IsActiveSelf() && std::ranges::count(currentQuest->requireTypes, fish->GetType()) > 0) {
      finger->MovingTap(fish->GetObject(), kFingerOrder, kFingerLayer);
      break;
    }
  }
}

// Quests

void FishingController::GenerateQuest() {
  if (currentQuest && !currentQuest->IsDone()) return;
  _resultIconUI->GetObject().SetActive(false);
  _filler->SetFillAmount(0);
  const int drawn = Random().Range(0, static_cast<int>(avaliableQuests.size()));
  currentQuest = avaliableQuests.at(drawn);
  // The quest was copied out first, so progress is counted on the copy, and erasing it here keeps
  // it from being drawn again.
  avaliableQuests.erase(avaliableQuests.begin() + drawn);
  _questIconUI->SetPicture(currentQuest->questIcon);
}

Routine FishingController::ChangeQuestPanel() {
  PopPanel(_miniCloud, startMiniCloudPosition, kMiniCloudPlace);
  PopPanel(_questPanel, startQuestPosition, kQuestPanelPlace);
  // Shown for a finished quest only. GenerateQuest hides it again, so the wait in between is the
  // time it can be seen.
  if (currentQuest && currentQuest->IsDone()) _resultIconUI->GetObject().SetActive(true);
  co_await Seconds(kSecondsToNextQuest);
  GenerateQuest();
}

void FishingController::PopPanel(const Ref<RectTransform>& panel, Vec2 hidden, Vec2 place) {
  // Each Join runs beside the Append before it: the panel moves away while it shrinks, then moves
  // back while it grows, 0.3 s in all.
  Sequence(this)
      .Append(AnchoredMoveTo(panel, hidden, kPopSeconds))
      .Join(ScaleTo(panel->GetObject(), 0, kPopSeconds))
      .Append(AnchoredMoveTo(panel, place, kPopSeconds))
      .Join(ScaleTo(panel->GetObject(), 1, kPopSeconds));
}

// Fish

void FishingController::FishCheck(Ref<FishController> fish) {
  if (!fish || !currentQuest || isPause || _isGameOver) return;
  // A quest that is done waits for the next, and takes no more fish.
  if (currentQuest->IsDone()) return;

  const auto& wanted = currentQuest->requireTypes;
  const auto matches = std::ranges::count(wanted, fish->GetType());
  const auto store = DataScript::Instance();
  // The store's flag decides when there is a store, and the controller's own flag stands in when
  // there is none.
  const bool tutorialRan = store ? store->isFishingTutorial : _isTutorialDone;
  if (tutorialRan || matches > 0) {
    TutorialScript::HideInstance();
    if (store) store->isFishingTutorial = true;
    _isTutorialDone = true;
  }
  SoundReaction(matches > 0);
  if (matches == 0) {
    _onMiss.Raise();
    return;
  }

  fish->JumpToVedro();
  _onCatch.Raise();
  // Progress rises on the tap, not on the landing. A colour listed twice counts twice, but never
  // past the target: with a target of 3, two such fish add 2 and then 1. Stopping there also keeps
  // CheckProgress from starting a second panel change for the same quest.
  for (int each = 0; each < matches && !currentQuest->IsDone(); ++each) UpdateQuestProgress();
}

void FishingController::FishArrived() {
  // Counted before the pail is asked to look, so that the shared count already includes this fish.
  ++countFish;
  pailController->chekViewFish();
}

void FishingController::SoundReaction(bool isCorrect) {
  // A reaction that falls within the cooldown is dropped, not queued.
  if (isCooldown) return;
  const std::string& line = Random().Pick(isCorrect ? correctSouds : incorrectSouds);
  const auto voice = AudioController::PlaySound(line);
  // A voice of 1.5 s gives a cooldown of 3 s: its own length and as much quiet after it.
  SoundCooldown(voice ? 2 * voice.Length() : kSilentCooldown);
}

void FishingController::SoundCooldown(float time) {
  isCooldown = true;
  CallAfter(time, {this, [this] { isCooldown = false; }});
}

void FishingController::UpdateQuestProgress() {
  if (!currentQuest) return;
  ++currentQuest->progress;
  // The step fits a target of three, which brings the bar to 0.99; it does not scale with the
  // quest's target.
  _filler->SetFillAmount(_filler->FillAmount() + kFillPerFish);
  CheckProgress();
}

void FishingController::CheckProgress() {
  if (!currentQuest || !currentQuest->IsDone()) return;
  if (std::ssize(avaliableQuests) == kQuestsLeftAtTheEnd) {
    // Sets the flag and tests its old value in one step, so this ending goes on only if no other
    // has begun. Unlike ViewDialog, it goes to the finish panel without the closing line.
    if (std::exchange(_isGameOver, true)) return;
    _questPanel->GetObject().SetActive(false);
    _miniCloud->GetObject().SetActive(false);
    Finish();
  } else {
    StartRoutine(ChangeQuestPanel());
  }
}

// Endings

void FishingController::ViewDialog() {
  if (std::exchange(_isGameOver, true)) return;
  // Stops a quest change that is still waiting. It has to come before StartRoutine, or it would
  // stop the closing line as well.
  StopAllRoutines();
  StartRoutine(CloseWithLine());
}

Routine FishingController::CloseWithLine() {
  TutorialScript::HideInstance();
  AudioController::StopSound(kWaterSound, QEL::StreamGroup::FX);
  co_await Say(kFullPailLine);
  pail->SetActive(false);
  Finish();
}

// Both the quests' ending and the closing line lead here, and the call on the panel is the same
// however many fish were caught. Without a finish panel only the finger goes away.
void FishingController::Finish() {
  TutorialScript::HideInstance();
  if (const auto panel = FinishController::Instance()) panel->Stars3();
}

void FishingController::Dialog() {
  ControllerBase::Dialog();
  // Keeps a waiting ChangeQuestPanel from drawing another quest after this.
  StopAllRoutines();
  HideFishes();
}

void FishingController::PlayAgain() {
  ControllerBase::PlayAgain();
  HideFishes();
  InitScene();
}

void FishingController::ExitButton() { TutorialScript::HideInstance(); }

void FishingController::HideFishes() {
  // FishController::Init is what switches a fish on again, back at its starting place.
  for (const auto& fish : listOfFishesGO) fish->GetObject().SetActive(false);
}

}  // namespace Fishing
