/*
 * Deals fifteen toys over fifteen spots, asks for seven of them one after another and counts them
 * as they are dug up. GenerateToys deals and PlayNextRound asks; chekToys judges a tap and, on a
 * find, calls PlayNextRound again, which sends a picture flying to the spot. DigUp follows that
 * picture, raises the counter when it lands and, after the seventh, starts the closing line. Toys
 * go by kind and places by spot index, both 0 to 14; numberPreviousToys holds the kind asked for,
 * or -1. Start and PlayAgain both lay out a game through Reset.
 */
#include "games/beach-pool/sandbox/sand_box_controller.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace SandBox {

using namespace engine;
using namespace Game;
using QEL::AudioController;

namespace {

constexpr char kHowToPlayLine[] = "n-67";
constexpr char kFirstFindLine[] = "n-68";
constexpr char kAllFoundLine[] = "n-29";
constexpr char kRightSpotSound[] = "fx-13";
constexpr char kDugUpSound[] = "fx-8";

// The child that Validate demands of each panel picture, which lets ShowPanelPicture use it
// without a test.
constexpr char kFrame[] = "ramka";
constexpr Vec2 kFlightStart{0, 5};
constexpr int kFingerOrder = 25;

}  // namespace

Ref<SandBoxController> SandBoxController::Instance() { return Global<Ref<SandBoxController>>(); }

void SandBoxController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("TopPanel", TopPanel);
  fields.Required("topToysGO", topToysGO);
  fields.Required("toysGO", toysGO);
  fields.Required("imagesFullView", imagesFullView);
  fields.Required("imagesHalfView", imagesHalfView);
  fields.Required("imagesNoView", imagesNoView);
  fields.Required("textCountToys", textCountToys);
  fields.Required("toy", toy);
  fields.Required("flash", flash);
  fields.Required("m_TargetPosition", m_TargetPosition);
  fields.Optional("dig", _dig);
  fields.Optional("onFind", _onFind);
  fields.Optional("onDone", _onDone);
  fields.Optional("replay", _replay);

  fields.Action("ExitButton", this, &SandBoxController::ExitButton);
}

// Later code relies on these sizes: Lay, for one, reads view[kind] unchecked for kinds 0 to 14.
void SandBoxController::Validate() const {
  const auto kinds = imagesFullView.size();
  if (kinds != kSpots) throw std::runtime_error(fmt::format("the sandbox needs {} toy kinds", kSpots));
  if (imagesHalfView.size() != kinds || imagesNoView.size() != kinds || topToysGO.size() != kinds)
    throw std::runtime_error("each toy kind needs a picture in full view, half buried, buried and on the panel");
  if (toysGO.size() != kinds) throw std::runtime_error(fmt::format("the sandbox needs {} spots", kSpots));
  // Fifteen spots with no index out of range and none repeated must cover 0 to 14. A second "3"
  // finds named[2] already set and throws. The names are parsed here because `number` holds 0
  // until the spot's Awake has run.
  std::vector<bool> named(kinds, false);
  for (const auto& spot : toysGO) {
    const int index = Number::IndexFromName(spot->GetObject().Name());
    if (index < 0 || index >= std::ssize(named) || named[index])
      throw std::runtime_error(fmt::format("the spots are named \"1\" to \"{}\", once each", kSpots));
    named[index] = true;
  }
  for (const auto& picture : topToysGO) {
    if (!picture->Find(kFrame)) throw std::runtime_error("each panel picture needs its frame, \"ramka\"");
  }
}

void SandBoxController::Start() {
  Global<Ref<SandBoxController>>() = this;
  // Taken before anything slides the board, as PlayNextRound sends it back here after the last
  // find.
  _boardAway = TopPanel->AnchoredPosition();
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();
  // Laying out the toys looks spots up by `number`, so their Awake must have run by now.
  Reset();
  isPause = true;
  StartAudioDialog({this, [this] { StartRoutine(AfterIntro()); }});
}

// GenerateToys must come before PlayNextRound, which draws from the list it fills. The -1 means
// that no find came before, so nothing flies and the first toy is simply asked for.
void SandBoxController::Reset() {
  countRounds = 0;
  countToys = 0;
  numberPreviousToys = -1;
  ShowCounter();
  GenerateToys();
  PlayNextRound(-1);
}

Routine SandBoxController::AfterIntro() {
  SetTimerText("3");
  co_await Say(kHowToPlayLine);
  StartPlay();
}

void SandBoxController::StartPlay() {
  // From here on PlayAgain is allowed to act.
  _hasStarted = true;
  isPause = false;
  StartRoutine(BirdCalls());
  Sequence(this)
      .Append(AnchoredMoveTo(TopPanel, m_TargetPosition->AnchoredPosition(), kPanelSlideSeconds))
      .AppendCall({this, [this] {
                     // Asked only once the board is down, since taps already count during the
                     // slide and the first find may have been made by then.
                     if (!IsTutorialDone()) PointAtWanted();
                   }});
}

void SandBoxController::ShowCounter() { textCountToys->SetText(CounterText(countToys)); }

std::string SandBoxController::CounterText(int toys) { return fmt::format("{:02}/{}", toys, kSpots); }

// Laying out the sandbox

void SandBoxController::GenerateToys() {
  // Both lists start as 0 to 14 and serve as pools, one of kinds and one of spots, from which Lay
  // draws without putting back.
  const int kinds = static_cast<int>(imagesFullView.size());
  listToysImages.clear();
  listToysGO.clear();
  for (int each = 0; each < kinds; ++each) {
    listToysImages.push_back(each);
    listToysGO.push_back(each);
    ShowPanelPicture(each, false);
  }

  listToysForGame.clear();
  // Drawing from a copy gives seven different kinds and leaves the full pool for Lay, which
  // empties it.
  std::vector<int> unchosen = listToysImages;
  for (int each = 0; each < kWantedToys; ++each) {
    const int drawn = Random().Range(0, static_cast<int>(unchosen.size()));
    listToysForGame.push_back(unchosen[drawn]);
    unchosen.erase(unchosen.begin() + drawn);
  }

  // Three calls of five use up both pools, so each kind lies at exactly one spot and a wanted toy
  // can be found wherever it was dealt.
  Lay(imagesFullView);
  Lay(imagesHalfView);
  Lay(imagesNoView);
}

void SandBoxController::Lay(const std::vector<Asset<Picture>>& view) {
  for (int each = 0; each < kToysPerView; ++each) {
    const int kindAt = Random().Range(0, static_cast<int>(listToysImages.size()));
    const int spotAt = Random().Range(0, static_cast<int>(listToysGO.size()));
    // The draws are places in the pools, not kinds or spots. With kinds {0, 2, 5} left, a draw of
    // 1 gives kind 2, and the erase below removes that place.
    const int kind = listToysImages[kindAt];
    const auto spot = SpotAt(listToysGO[spotAt]);
    spot->GetObject().Get<SpriteRenderer>()->SetPicture(view[kind]);
    spot->GetObject().SetLocalRotation(Random().Range(-kMaxTilt, kMaxTilt));
    spot->value = kind;
    listToysImages.erase(listToysImages.begin() + kindAt);
    listToysGO.erase(listToysGO.begin() + spotAt);
  }
}

// Goes by the index from the name, since the order of toysGO need not follow it. It throws rather
// than return an empty reference, so callers use the result untested.
Ref<Number> SandBoxController::SpotAt(int index) const {
  for (const auto& spot : toysGO) {
    if (spot->number == index) return spot;
  }
  throw std::runtime_error(fmt::format("the sandbox has no spot \"{}\"", index + 1));
}

Ref<Number> SandBoxController::SpotOf(int kind) const {
  for (const auto& spot : toysGO) {
    // A spot that was dug up keeps its value but is switched off, so the second test leaves it
    // out. Kind -1 matches no spot, as Lay hands out 0 and up.
    if (spot->value == kind && spot->GetObject().IsActiveSelf()) return spot;
  }
  return nullptr;
}

void SandBoxController::ShowPanelPicture(int kind, bool shown) {
  const auto& picture = topToysGO.at(kind);
  picture->Find(kFrame)->SetActive(shown);
  picture->SetActive(shown);
}

// Asking and finding

void SandBoxController::PlayNextRound(int value) {
  // Must run before numberPreviousToys changes below, or the old picture would stay on the board.
  if (numberPreviousToys >= 0) ShowPanelPicture(numberPreviousToys, false);

  if (value >= 0) {
    const auto spot = SpotAt(value);
    const auto picture = Instantiate(toy, {.position = kFlightStart});
    // Kept so that PlayAgain can remove a picture that is still flying.
    _leftOver.push_back(picture);
    picture->Get<SpriteRenderer>()->SetPicture(imagesFullView.at(spot->value));
    // The three tweens run side by side; the turn takes 1.6 s and is over before the flight of 1.8
    // s. The next toy is asked for meanwhile, without waiting for the landing.
    MoveTo(picture, spot->GetObject().Position(), kFlightSeconds);
    ScaleTo(picture, kLandedScale, kFlightSeconds);
    RotateTo(picture, spot->GetObject().Rotation(), kTurnSeconds);
    StartRoutine(DigUp(picture, spot));
  }

  // Once the seventh is found there is none left to ask, and the empty board goes back up.
  numberPreviousToys = -1;
  // Reset's call takes the first of the seven and leaves six, so the list is empty here only after
  // the seventh find.
  if (listToysForGame.empty()) {
    if (value >= 0) AnchoredMoveTo(TopPanel, _boardAway, kPanelSlideSeconds);
    return;
  }
  const int drawn = Random().Range(0, static_cast<int>(listToysForGame.size()));
  numberPreviousToys = listToysForGame[drawn];
  listToysForGame.erase(listToysForGame.begin() + drawn);
  ShowPanelPicture(numberPreviousToys, true);
}

void SandBoxController::chekToys(int value) {
  if (isPause) return;
  const auto spot = SpotAt(value);
  // A wrong tap changes nothing here. Nor does a second tap on a found spot, because its kind is
  // no longer the one asked for, even while its toy is in flight.
  if (spot->value == numberPreviousToys) {
    AudioController::PlaySound(kRightSpotSound);
    // Counts finds at the tap, whereas countToys waits for the landing, so the two differ while a
    // toy is flying.
    ++countRounds;
    if (!IsTutorialDone()) {
      TutorialScript::HideInstance();
      // The flag is kept in both places, as IsTutorialDone reads the store when there is one and
      // the member otherwise.
      if (const auto store = DataScript::Instance()) store->isSandBoxTutorial = true;
      _isTutorialDone = true;
      AudioController::PlaySound(kFirstFindLine);
    }
    TutorialScript::HideInstance();
    if (countRounds < kWantedToys) StartRoutine(Hint());
    if (_dig) Instantiate(_dig, {.position = spot->GetObject().Position()});
    _onFind.Raise();
    PlayNextRound(value);
  }
  if (countRounds >= kWantedToys) isPause = true;
}

Routine SandBoxController::Hint() {
  co_await Seconds(kHintSeconds);
  // The wanted kind is read after the wait, so the finger never points at a toy found in the
  // meantime. The count is checked again because the seventh find may have come during those 5 s.
  if (countRounds < kWantedToys) PointAtWanted();
}

void SandBoxController::PointAtWanted() {
  const auto finger = TutorialScript::Instance();
  const auto spot = SpotOf(numberPreviousToys);
  if (finger && spot) finger->Tap(spot->GetObject().Position(), kFingerOrder);
}

Routine SandBoxController::DigUp(Ref<Object> picture, Ref<Number> spot) {
  // Looks every 0.05 s whether the picture is within 0.1 of the spot, rather than awaiting the
  // tween.
  while (glm::distance(picture->Position(), spot->GetObject().Position()) > kLandedDistance)
    co_await Seconds(kLandingCheckSeconds);
  AudioController::PlaySound(kDugUpSound);
  StartRoutine(Flash(spot));
  picture->SetActive(false);
  Destroy(picture);
  ++countToys;
  ShowCounter();
  // Landings decide the end, so the closing line waits until the seventh toy is out and the
  // counter reads 07/15.
  if (countToys >= kWantedToys) StartRoutine(ClosingLine());
}

Routine SandBoxController::Flash(Ref<Number> spot) {
  const auto shine = Instantiate(flash, {.position = spot->GetObject().Position()});
  _leftOver.push_back(shine);
  // The spot stays visible for 0.4 s under the flash and is then switched off; the flash goes 0.5
  // s later, about 0.9 s after it appeared.
  co_await Seconds(kSpotHidesAfterFlash);
  spot->GetObject().SetActive(false);
  Destroy(shine, kFlashLingers);
}

Routine SandBoxController::ClosingLine() {
  _onDone.Raise();
  // The finish panel waits until the line has been spoken.
  co_await Say(kAllFoundLine);
  if (_replay) _replay->SetActive(false);
  if (const auto panel = FinishController::Instance()) panel->Stars3();
}

// Endings

void SandBoxController::Dialog() {
  ControllerBase::Dialog();
  if (numberPreviousToys >= 0) topToysGO.at(numberPreviousToys)->SetActive(false);
}

void SandBoxController::PlayAgain() {
  // Before the intro is over, its end starts the game by itself.
  if (!_hasStarted) return;
  ControllerBase::PlayAgain();
  // Comes before Reset, so that no DigUp or Hint of the old game can raise the new count or point
  // at an old toy.
  StopAllRoutines();
  TutorialScript::HideInstance();
  // Toys still in flight, and flashes still shining, belong to the game that is left.
  for (const auto& thing : _leftOver) {
    // Pictures that have landed were destroyed by DigUp but are still listed, hence the test.
    if (thing) Destroy(thing);
  }
  _leftOver.clear();
  for (const auto& spot : toysGO) {
    spot->GetObject().SetLocalRotation(0);
    // Brings back the spots that were dug up. SpotOf skips inactive ones, so this must precede
    // PointAtWanted below.
    spot->GetObject().SetActive(true);
  }
  Reset();
  // The board may have gone up after the seventh find; a replay has it down again at once.
  Tweens::Of(TopPanel).Kill();
  TopPanel->SetAnchoredPosition(m_TargetPosition->AnchoredPosition());
  isPause = false;
  StartRoutine(BirdCalls());
  // A game begun afresh before the first find is shown the way again.
  if (!IsTutorialDone()) PointAtWanted();
}

bool SandBoxController::IsTutorialDone() const {
  const auto store = DataScript::Instance();
  return store ? store->isSandBoxTutorial : _isTutorialDone;
}

void SandBoxController::ExitButton() {
  TutorialScript::HideInstance();
  SetTimerText("3");
}

}  // namespace SandBox
