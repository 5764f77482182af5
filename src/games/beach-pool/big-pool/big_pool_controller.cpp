/*
 * Runs the race through flags that FixedUpdate reads: unless paused, it orders the toys for
 * drawing, moves the cameras and, while the result is open, checks who has arrived. InitScene,
 * handed to the opening dialog, sends the swimmers walking; the first to land clears isMoveCamera,
 * and arrivals come back through Finished. A replay goes through Restart, which puts a count-down
 * in the dialog's place and has to clear what the last race left running.
 */
#include "games/beach-pool/big-pool/big_pool_controller.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/language_audio.h"
#include "game/flow/data_script.h"
#include "game/kit/characters/character_appearence_loader.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace BigPool {

using namespace engine;
using namespace Game;
using QEL::AudioController;
using Type = AnimalController::Type;

namespace {

constexpr char kWalk[] = "RescueTowerWalkWithCircle";
constexpr char kJump[] = "RescueTowerJumpWithCircle";
constexpr char kCheer[] = "RescueTowerHappyWithCircle";
constexpr char kTakeOff[] = "Jump";

constexpr char kStartSound[] = "fx-10";
constexpr char kOnYourMarksLine[] = "n-57";
constexpr char kWonLine[] = "n-7";
constexpr char kLostLine[] = "n-8";
constexpr char kCountdownLabel[] = "3";

constexpr float kFollowSpeed = 1.5f;
constexpr float kPanSpeed = 1;
constexpr float kBreathAfterVoice = 0.2f;
constexpr int kTopObstacleOrder = 15;
constexpr int kCountdownSeconds = 3;

}  // namespace

Ref<BigPoolController> BigPoolController::Instance() { return Published<BigPoolController>::Instance(); }

void BigPoolController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("zaffi", m_ZaffiController);
  fields.Required("dog", m_DogController);
  fields.Required("rhino", m_RhinoController);
  fields.Required("camera1", camera1);
  fields.Required("camera2", camera2);
  fields.Required("obstacles", listOfObstacle);
  fields.Optional("minCameraX", _minCameraX);
  fields.Optional("maxCameraX", _maxCameraX);
  fields.Optional("panEndX", _panEndX);
  fields.Action("InitScene", this, &BigPoolController::InitScene);
  fields.Action("ExitButton", this, &BigPoolController::ExitButton);
  fields.Action("Restart", this, &BigPoolController::Restart);
}

void BigPoolController::Validate() const {
  // Arrivals are told apart by type alone, so two swimmers of one type would share a flag and
  // leave another one unset.
  if (m_ZaffiController->Kind() != Type::Zaffi || m_DogController->Kind() != Type::Dog ||
      m_RhinoController->Kind() != Type::Rhino) {
    throw std::runtime_error("the swimmers must be the girl, the dog and the rhino, each of its own type");
  }
  if (m_ZaffiController->GetObject().Tag() != Obstacle::kGirlTag || !m_ZaffiController->Get<Collider>()) {
    throw std::runtime_error(
        fmt::format("the girl needs a collider and the tag \"{}\", for toys to stick to her", Obstacle::kGirlTag));
  }
}

void BigPoolController::Start() {
  Published<BigPoolController>::Publish(this);
  Obstacle::ResetRace();
  if (const auto data = DataScript::Instance()) data->ChangeBackgroundMusic();

  // With isMoveCamera and isTimer both true, MoveCameras does nothing; InitScene clears isTimer to
  // let the pan begin.
  isPause = isMoveCamera = isTimer = true;
  SetTimerText(kCountdownLabel);
  // Kept because toys lower the girl's speed during a race; Restart gives this value back to her.
  startSpeed = m_ZaffiController->Speed();

  // The order girl, dog, rhino must match the array in Restart, which pairs swimmers and positions
  // by index.
  _startPositions = {m_ZaffiController->GetObject().Position(), m_DogController->GetObject().Position(),
                     m_RhinoController->GetObject().Position()};
  listOfPostionObstacle.clear();
  for (const Ref<Obstacle>& obstacle : listOfObstacle)
    listOfPostionObstacle.push_back(obstacle->GetObject().Position());
  // A separate list for ObstaclesLayer to sort. The first list has to keep its order, since
  // Restart matches it with the saved positions by index.
  listOfObstacleForLayer = listOfObstacle;

  StartAudioDialog({this, &BigPoolController::InitScene});
  m_ZaffiController->Skeleton().OnEvent().Add({this, &BigPoolController::ZafiJumpEvent});
}

void BigPoolController::InitScene() {
  SetTimerText(kCountdownLabel);
  isTimer = false;
  StartDelegate();
}

// Both openings end here: the first by way of InitScene, a replay by way of the count-down.
void BigPoolController::StartDelegate() {
  isPause = false;
  AudioController::PlaySound(kStartSound, AudioController::FX, 1);
  for (const auto& swimmer : {m_ZaffiController, m_DogController, m_RhinoController}) swimmer->Init(kWalk);
}

void BigPoolController::ZafiJumpEvent(std::string_view event) {
  if (event != kTakeOff || m_ZaffiController->Skeleton().AnimationName() != kJump) return;
  const auto outfit = m_ZaffiController->Skeleton().Get<CharacterAppearenceLoader>();
  if (outfit) outfit->HideBoots();
}

void BigPoolController::ExitButton() {
  TutorialScript::HideInstance();
  SetTimerText(kCountdownLabel);
}

void BigPoolController::Dialog() { ControllerBase::Exit(); }

void BigPoolController::PlayAgain() {
  ControllerBase::PlayAgain();
  if (const auto image = Get<Image>()) image->SetBlocksTaps(true);
  Restart();
}

void BigPoolController::Restart() {
  isPause = true;
  // A replay runs its own result and its own opening, so both are armed again.
  isGame = true;
  // Once the opening pan has run to its end, isTimer stays true, so on a replay the cameras stand
  // still until a swimmer lands.
  isMoveCamera = true;
  // Nothing of the race before may reach the new one: neither its result, its finger nor its count-down.
  if (!_resultVoice.empty()) AudioController::StopSound(_resultVoice, AudioController::FX);
  _resultVoice = {};
  _stars.Stop();
  _countdown.Stop();
  TutorialScript::HideInstance();
  SetTimerText(kCountdownLabel);
  if (m_timerGO) m_timerGO->SetActive(true);

  const std::array swimmers = {m_ZaffiController, m_DogController, m_RhinoController};
  for (size_t index = 0; index < swimmers.size(); ++index) swimmers[index]->ResetTo(_startPositions[index]);
  // Comes after the swimmers are put back, because it reads the girl's position.
  SetCameras(m_ZaffiController->GetObject().Position());
  is_ZaffiFinished = is_DogFinished = is_RhinoFinished = false;
  m_ZaffiController->SetSpeed(startSpeed);
  Obstacle::ResetRace();
  for (size_t index = 0; index < listOfObstacle.size(); ++index) {
    // This also makes the toy let go of the girl; a toy still stuck would be drawn back to her
    // from its restored place.
    listOfObstacle[index]->ReInit();
    listOfObstacle[index]->GetObject().SetPosition(listOfPostionObstacle[index]);
  }
  // The pause set above lasts until this count-down of 3 seconds calls StartDelegate.
  _countdown = StartRoutine(Timer(kCountdownSeconds, {this, &BigPoolController::StartDelegate}));
}

// Only notes the arrival. The result is decided in FixedUpdate, so arrivals between two steps are
// weighed together.
void BigPoolController::Finished(Type type) {
  switch (type) {
    case Type::Zaffi:
      is_ZaffiFinished = true;
      break;
    case Type::Dog:
      is_DogFinished = true;
      break;
    case Type::Rhino:
      is_RhinoFinished = true;
      break;
  }
}

void BigPoolController::FixedUpdate() {
  if (isPause) return;
  ObstaclesLayer();
  MoveCameras();
  if (isGame) DecideResult();
}

// A selection sort by height, lowest first, in which the lowest toy gets the highest order. Toys
// at y 2, -1 and 0.5 end up as -1, 0.5 and 2, with the orders 15, 14 and 13. A toy without a
// sprite still takes up a place in the count.
void BigPoolController::ObstaclesLayer() {
  auto& list = listOfObstacleForLayer;
  for (size_t first = 0; first < list.size(); ++first) {
    size_t lowest = first;
    for (size_t other = first + 1; other < list.size(); ++other) {
      if (list[other]->GetObject().Position().y < list[lowest]->GetObject().Position().y) lowest = other;
    }
    std::swap(list[first], list[lowest]);
    if (const auto sprite = list[first]->Get<SpriteRenderer>()) {
      sprite->SetOrder(kTopObstacleOrder - static_cast<int>(first));
    }
  }
}

void BigPoolController::MoveCameras() {
  const Vec2 at = camera1->Position();
  if (!isMoveCamera) {
    const Vec2 girl = m_ZaffiController->GetObject().Position();
    // Only x is held within the limits: by default a girl at x 25 gives a goal of 19.3, and one at
    // -2 gives 0.01. The lower limit must not exceed the upper, as std::clamp requires.
    const Vec2 goal{std::clamp(girl.x, _minCameraX, _maxCameraX), girl.y};
    // The cameras approach at 1.5 units a second at most, so they fall behind a faster girl and
    // catch up when she slows down.
    SetCameras(MoveTowards(at, goal, kFollowSpeed * Time::kFixedStep));
  } else if (!isTimer) {
    SetCameras(at + Vec2(kPanSpeed * Time::kFixedStep, 0));
    if (camera1->Position().x > _panEndX) {
      AudioController::PlaySound(kOnYourMarksLine, AudioController::FX, 1);
      // Ends the pan and keeps the line above from being played again at the next step.
      isTimer = true;
    }
  }
}

void BigPoolController::SetCameras(Vec2 position) {
  camera1->SetPosition(position);
  camera2->SetPosition(position);
}

void BigPoolController::DecideResult() {
  if (is_ZaffiFinished) {
    // The girl wins only if neither of the others has arrived by this step, so a tie within one
    // step counts as a loss. The rhino's arrival does not end the race by itself, but it is
    // counted here.
    const bool isBeaten = is_DogFinished || is_RhinoFinished;
    if (!isBeaten) m_ZaffiController->Skeleton().SetAnimation(0, kCheer, true);
    // Stops later steps from deciding again; Restart opens the result anew.
    isGame = false;
    // The view points at a constant, so it stays valid for as long as it is kept.
    _resultVoice = isBeaten ? kLostLine : kWonLine;
    _stars = StartRoutine(ShowStars(std::string(_resultVoice), false));
  } else if (is_DogFinished) {
    m_DogController->Skeleton().SetAnimation(0, kCheer, true);
    m_RhinoController->Skeleton().SetAnimation(0, kCheer, true);
    isGame = false;
    _resultVoice = kLostLine;
    _stars = StartRoutine(ShowStars(std::string(_resultVoice), true));
  }
}

// The voice is taken by value so that the coroutine owns its text across the wait.
Routine BigPoolController::ShowStars(std::string voice, bool isDogFirst) {
  AudioController::PlaySound(voice, AudioController::FX, 1);
  const auto clip = QEL::Audio::LanguageAudio::GetSoundByName(voice, true);
  // A voice of 2.3 seconds gives a wait of 2.5; without a clip only the 0.2 seconds remain.
  co_await Seconds((clip ? clip->Length() : 0) + kBreathAfterVoice);
  if (isDogFirst) QEL::ADS::AdsManager::HideSmallBanner();
  if (const auto finish = FinishController::Instance()) finish->Stars3();
}

}  // namespace BigPool
