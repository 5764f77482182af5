/*
 * Runs the small pool as a chain of turns. CutScene walks the queue in and opens the first turn; a
 * tapped ring then calls UnccorectChoose or NextRound. NextRound closes the turn and starts
 * PlayOutTurn, which waits for the animal to jump or leave, calls the next one and goes on to
 * CoolDown, where new rings are dealt and the next turn opens, or the game ends. These steps share
 * isCanJump, countPlay and currentChildIndex, and currentCharacterType must be set before the
 * rings are dealt.
 */
#include "games/beach-pool/small-pool/small_pool_controler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace SmallPool {

using namespace engine;
using namespace Game;
using QEL::AudioController;
using Character = Lifebuoy::Character;

namespace {

constexpr std::array kKinds = {Character::DogSon, Character::Nombo, Character::PandaSon, Character::RaccoonSon,
                               Character::RhinoSon};
constexpr int kWrongRingsToLeave = 2;

constexpr float kFrontOfQueueX = -2;
constexpr float kStepUpSeconds = 4;
constexpr float kQueueWalk = 8.5f;
constexpr float kQuickestQueueSeconds = 2.9f;
constexpr float kSlowestQueueSeconds = 3.1f;
// Longer than the 4 s of the first animal's walk and the 3.1 s at most of the others', so all of
// them stand before the first turn opens.
constexpr float kEntrySeconds = 4.5f;

constexpr float kRestBeforeTurnSeconds = 1;
constexpr float kTurnSeconds = 1.5f;
constexpr float kFinalResultsY = 2.5f;
constexpr char kCountdownLabel[] = "3";

}  // namespace

Ref<SmallPoolControler> SmallPoolControler::Instance() { return Published<SmallPoolControler>::Instance(); }

void SmallPoolControler::LifebuoyPref::Describe(Fields& fields) {
  fields.Required("type", type);
  fields.Required("top", top);
  fields.Required("down", down);
}

void SmallPoolControler::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("gameTimer", _gameTimer);
  fields.Optional("timeGame", _timeGame);
  fields.Optional("splash", m_Splash);
  fields.Required("characters", m_CharacterAnimation);
  fields.Optional("currentCharacterType", currentCharacterType);
  fields.Required("animationSelector", _animationSelector);
  fields.Required("lifebuoysHolder", lifebuoysHolder);
  fields.Required("lifebuoyPrefs", _lifebuoyPrefs);
  fields.Required("lifebuoys", lifebuoys);
  fields.Required("leftHideRotation", leftHideRotationValue);
  fields.Optional("middleShowRotation", middleShowRotationValue);
  fields.Required("rightHideRotation", rightHideRotationValue);
  fields.Required("results", m_ListOfResults);
  fields.Required("resultPanel", m_ResultPanel);
  fields.Optional("onSuccess", _onSuccess);
  fields.Action("InitScene", this, &SmallPoolControler::InitScene);
  fields.Action("ExitButton", this, &SmallPoolControler::ExitButton);
  fields.Action("GameOver", this, &SmallPoolControler::GameOver);
}

void SmallPoolControler::Validate() const {
  if (lifebuoys.empty() || lifebuoys.size() > kKinds.size())
    throw std::runtime_error("there must be one to five rings, since no two may look alike");
  // Called only because PrefOf throws for a kind without pictures, which would otherwise show up
  // when that kind is dealt.
  for (const Character kind : kKinds) PrefOf(kind);
}

void SmallPoolControler::Start() {
  Published<SmallPoolControler>::Publish(this);
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();
  // This first deal goes by currentCharacterType as the scene set it, since CallNextChild reads
  // the type from a skin only for later turns. It has to match the first animal.
  GenerateLifebuoys();
  isPause = true;
  StartAudioDialog({this, &SmallPoolControler::InitScene});
  if (m_Splash) m_Splash->Stop();
  StartRoutine(CutScene());
}

void SmallPoolControler::InitScene() {
  isPause = false;
  SetTimerText(kCountdownLabel);
}

void SmallPoolControler::ExitButton() {
  TutorialScript::HideInstance();
  SetTimerText(kCountdownLabel);
}

void SmallPoolControler::PlayAgain() {
  ControllerBase::PlayAgain();
  countPlay = 0;
  InitScene();
}

// Turns

Routine SmallPoolControler::CutScene() {
  // The handles are dropped on purpose of timing: all walks run at once, and the fixed wait below
  // covers them.
  CurrentChild().WalkTo(kFrontOfQueueX, true, kStepUpSeconds, RandomIdle());
  for (const auto& child : std::span(m_CharacterAnimation).subspan(1)) {
    const float seconds = Random().Range(kQuickestQueueSeconds, kSlowestQueueSeconds);
    child->WalkTo(child->GetObject().Position().x - kQueueWalk, false, seconds, RandomIdle());
  }
  co_await Seconds(kEntrySeconds);

  OpenTurn();
  _gameTimer->Wait(_timeGame);
  // Only the first turn is guided.
  if (const auto finger = TutorialScript::Instance()) finger->Tap(correctLifebuoy->JumpTarget());
}

void SmallPoolControler::OpenTurn() {
  CurrentChild().ShowCloud();
  isCanJump = true;
}

void SmallPoolControler::UnccorectChoose() {
  // The first wrong ring makes the count 1 and the animal complains; the second makes it 2 and the
  // animal leaves. NextRound sets it back to 0 for the next one.
  if (++uncorrectChosesCounter < kWrongRingsToLeave) {
    AudioController::PlaySound("ep-vk-18");
    CurrentChild().Complain();
  } else {
    AudioController::PlaySound("n-5");
    NextRound(false);
  }
}

void SmallPoolControler::NextRound(bool isSuccess) {
  uncorrectChosesCounter = 0;
  isCanJump = false;
  // Uses the old count as the mark's index and then raises it, so the first turn fills mark 0.
  // There must be a mark for every turn, or `at` throws.
  m_ListOfResults.at(countPlay++)->Activate(isSuccess);
  CurrentChild().HideCloud();
  TutorialScript::HideInstance();
  AudioController::StopSound("ep-vk-18");  // it is too late to "try again"
  StartRoutine(PlayOutTurn(isSuccess));
}

Routine SmallPoolControler::PlayOutTurn(bool isSuccess) {
  if (isSuccess) {
    _onSuccess.Raise();
    AudioController::PlaySound("correct");
    AudioController::PlayRandom({"n-praise-1", "n-praise-2", "n-praise-3"}).Start();
    co_await CurrentChild().JumpInto(correctLifebuoy);
  } else {
    co_await CurrentChild().Leave();
  }
  // Runs only after the jump or exit is over, because it changes which animal CurrentChild
  // returns.
  CallNextChild();
  co_await CoolDown();
}

void SmallPoolControler::CallNextChild() {
  // After the last animal the index stays where it is, and CoolDown ends the game by countPlay.
  if (currentChildIndex == kChildren - 1) return;
  ++currentChildIndex;
  // The step up takes 4 s, as long as CoolDown's rest and two rotations (1 + 1.5 + 1.5), so the
  // turn opens about when the animal arrives.
  CurrentChild().WalkTo(kFrontOfQueueX, true, kStepUpSeconds, RandomIdle());
  currentCharacterType = CurrentChild().Type();
}

Routine SmallPoolControler::CoolDown() {
  co_await Seconds(kRestBeforeTurnSeconds);
  AudioController::PlaySound("small-pool-current");
  co_await LocalRotateTo(lifebuoysHolder, rightHideRotationValue, kTurnSeconds).SetEase(Ease::InSine);

  // CallNextChild has already moved the index on, so the animal whose turn ended is one back. It
  // is hidden before the rings return, since after a jump it hangs on one of them.
  m_CharacterAnimation.at(currentChildIndex - 1)->GetObject().SetActive(false);
  // Jumps to the far side while the rings are out of view, so that they come in from the left with
  // new pictures.
  lifebuoysHolder->SetLocalRotation(leftHideRotationValue);
  if (countPlay >= kChildren) {
    GameOver();
    co_return;
  }

  GenerateLifebuoys();
  co_await LocalRotateTo(lifebuoysHolder, middleShowRotationValue, kTurnSeconds);
  OpenTurn();
}

void SmallPoolControler::GameOver() {
  // The end can come from CoolDown or from the scene's action; only the first call counts.
  if (_isGameOver) return;
  _isGameOver = true;
  // Stops this component's routines, so no pending CoolDown can open another turn.
  StopAllRoutines();
  isCanJump = false;
  CurrentChild().HideCloud();
  m_ResultPanel->SetLocalPosition({m_ResultPanel->LocalPosition().x, kFinalResultsY});
  if (const auto finish = FinishController::Instance()) finish->Stars3();
}

std::string SmallPoolControler::RandomIdle() const {
  return _animationSelector->GetRandomAnimation(ZoverOzura2::Scripts::CharactersModule::AnimationType::Idle);
}

// Rings

void SmallPoolControler::GenerateLifebuoys() {
  correctLifebuoy = Random().Pick(lifebuoys);
  Deal(*correctLifebuoy, currentCharacterType);

  std::vector<Character> others(kKinds.begin(), kKinds.end());
  // Taking out the wanted kind, and below each kind as it is dealt, leaves exactly one right ring
  // and no two alike. Five rings use up all four other kinds.
  std::erase(others, currentCharacterType);
  for (const auto& ring : lifebuoys) {
    if (ring == correctLifebuoy) continue;
    Deal(*ring, Random().Pick(others));
    std::erase(others, ring->Type());
  }
}

void SmallPoolControler::Deal(Lifebuoy& ring, Character type) const {
  const LifebuoyPref& pref = PrefOf(type);
  ring.ChangeType(type, pref.top, pref.down);
}

const SmallPoolControler::LifebuoyPref& SmallPoolControler::PrefOf(Character type) const {
  // Searches from the back, so if a kind is listed twice the later entry wins.
  const auto last = std::ranges::find(_lifebuoyPrefs.rbegin(), _lifebuoyPrefs.rend(), type, &LifebuoyPref::type);
  if (last == _lifebuoyPrefs.rend()) throw std::runtime_error("there is no ring for " + EnumName(type));
  return *last;
}

}  // namespace SmallPool
