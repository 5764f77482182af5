/*
 * Drives the scene as a chain of parts that run one at a time. SceneIterator starts a part through
 * ActivateProcessing and goes on to the next when that part raises OnProcessCompleted. The parts
 * share the StateController: each enters its own states there and raises its event when its stage
 * is over. Steering is shut off during the walk and given back when the ride begins. FingerHelper
 * is started by the ride but runs beside it in its own routines, so its hints never hold up the
 * chain.
 */
#include "games/slide-river/lane-slide/scene_flow.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/finger_hints/finger_manager.h"
#include "game/kit/finger_hints/moving_gestures.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/lane-slide/character.h"
#include "games/slide-river/lane-slide/slide_path.h"
#include "games/slide-river/river-kit/scene_components.h"

namespace Game::Scripts::Game::WaterSlide {

using namespace engine;
using QEL::AudioController;
using QEL::StreamGroup;

void SceneIterator::Describe(Fields& fields) { fields.Required("components", _components); }

void SceneIterator::Awake() {
  for (const auto& component : _components) {
    // A listed component that is not an IIterable is skipped, so Count() can be smaller than the
    // list, and _index runs over the parts that were kept.
    if (const auto iterable = component.As<IIterable>()) _iterables.push_back(iterable);
  }
  if (_iterables.empty()) Log::Error("SceneIterator on '{}' has no parts to run", GetObject().Path());
}

void SceneIterator::Begin() {
  // Every part is listened to before the first is started, since a part may raise its event within
  // ActivateProcessing and the chain would otherwise stop there.
  for (const auto& iterable : _iterables) iterable->OnProcessCompleted().Add({this, &SceneIterator::Completed});
  if (_index < Count()) _iterables[static_cast<size_t>(_index)]->ActivateProcessing();
}

void SceneIterator::OnDestroy() {
  for (const auto& iterable : _iterables) {
    if (iterable) iterable->OnProcessCompleted().Remove({this, &SceneIterator::Completed});
  }
}

// The event does not say which part raised it, so the index simply counts raises. With three parts
// it goes 0, 1, 2, and the third raise makes it 3, which equals Count() and ends the chain.
void SceneIterator::Completed() {
  ++_index;
  if (_index < Count()) {
    _iterables[static_cast<size_t>(_index)]->ActivateProcessing();
  } else {
    Log::Info("{} ({})", kCompletedMessage, GetObject().Path());
  }
}

void SceneInitializer::Describe(Fields& fields) {
  fields.Required("uiInputSystem", _uiInputSystem);
  fields.Required("swipeInputSystem", _swipeInputSystem);
  fields.Required("character", _character);
}

void SceneInitializer::Awake() {
  _character->Initialize({Ref<IInputSystem>(_uiInputSystem), Ref<IInputSystem>(_swipeInputSystem)});
}

void PreparingWaterSlide::Describe(Fields& fields) {
  fields.Required("character", _character);
  fields.Required("firstWalkTarget", _firstWalkTarget);
  fields.Required("followSmoothCamera", _followSmoothCamera);
  fields.Required("characterStateController", _characterStateController);
  fields.Required("characterTransform", _characterTransform);
  fields.Optional("speaker", _speaker);
}

void PreparingWaterSlide::ActivateProcessing() {
  _character->SetIgnoreInputs(true);
  if (const auto data = ::Game::DataScript::Instance()) data->ChangeBackgroundMusic();
  _water = AudioController::PlaySound(kWaterSound, StreamGroup::FX, kWaterVolume, true);
  _flow = StartRoutine(Prepare());
}

Routine PreparingWaterSlide::Prepare() {
  // Started without being awaited, so walk and narration overlap: a walk of 5 seconds and 8
  // seconds of speech take 8 together, not 13.
  const RoutineHandle walk = StartRoutine(Walk());
  co_await AudioController::PlaySound(_speaker, StreamGroup::VOICE, kLineInterval);
  // However short the narration, she jumps only once she has arrived, so that nothing takes the jump's place.
  co_await walk;
  // Subscribed only after the walking and idle states, so that an end reported for one of them
  // cannot be taken for the end of the jump.
  _characterStateController->OnStateCompleted().Add({this, &PreparingWaterSlide::StateCompleted});
  _listening = true;
  _characterStateController->Enter(State::JumpToWater);
}

Routine PreparingWaterSlide::Walk() {
  _characterStateController->Enter(State::RescueTowerWalkWithCircle);
  co_await MoveTo(_characterTransform, _firstWalkTarget->Position(), kWalkSpeed).SetSpeedBased().SetEase(Ease::Linear);
  _characterStateController->Enter(State::RescueTowerIdleWithCircle);
  _followSmoothCamera->SetTarget(_characterTransform);
}

// Takes its handler off before raising, because the raise starts the next part at once, and that
// part enters a further state on the same controller.
void PreparingWaterSlide::StateCompleted() {
  if (!_listening) return;
  _listening = false;
  _characterStateController->OnStateCompleted().Remove({this, &PreparingWaterSlide::StateCompleted});
  _onProcessCompleted.Raise();
}

void PreparingWaterSlide::OnDestroy() {
  if (_listening && _characterStateController) {
    _characterStateController->OnStateCompleted().Remove({this, &PreparingWaterSlide::StateCompleted});
  }
  // The water is not stopped when this part completes; it may sound on under the later parts until
  // this component is destroyed.
  if (_water) _water.Stop();
}

void FingerHelper::Describe(Fields& fields) {
  fields.Optional("place", _place);
  fields.Optional("character", _character);
  fields.Optional("remindAfter", _remindAfter);
  fields.Optional("upArrow", _upArrow);
  fields.Optional("downArrow", _downArrow);
}

void FingerHelper::Activate() {
  _showing.Stop();
  _showing = StartRoutine(Show());
  _watching.Stop();
  if (_character) _watching = StartRoutine(Watch());
}

namespace {

/// A swipe on the place, going along with it, or at the world's middle.
QEL_Tutorials::Swipe SwipeAt(const Ref<Object>& place, QEL_Tutorials::Directions direction, int loops) {
  QEL_Tutorials::Swipe gesture =
      place ? QEL_Tutorials::Swipe(place, direction) : QEL_Tutorials::Swipe(Vec2(0, 0), direction);
  if (place) gesture.SetParent(place);
  gesture.SetLoops(loops);
  return gesture;
}

}  // namespace

Routine FingerHelper::Show() {
  using QEL_Tutorials::Directions;
  QEL_Tutorials::FingerManager::Init();
  _hint.emplace(SwipeAt(_place, Directions::Down, kLoops));
  _hint->Play();
  co_await Seconds(kPause);
  _hint.emplace(SwipeAt(_place, Directions::Up, kLoops));
  _hint->Play();
}

// A ring that bounces her back, or a gun that holds her, keeps her from getting on until she changes lane. A child who
// has not seen how is shown again, as often as it takes, and the hand goes as soon as she changes lane.
Routine FingerHelper::Watch() {
  // The clock restarts only when she gets more than kHeadway past her furthest point, so being
  // pushed back or creeping along does not reset it. From a furthest x of 10 she must pass 11; at
  // 10.9 the time still counts, and with _remindAfter at 4 a reminder falls due after 4 seconds.
  float furthest = _character->GetObject().Position().x;
  float heldFor = 0;
  while (_character) {
    co_await NextFrame();
    const float x = _character->GetObject().Position().x;
    if (_remindedOn && _character->CurrentSlidePath() != _remindedOn) {
      // She has taken the way shown.
      _remindedOn = {};
      _hint.reset();
    }
    if (x > furthest + kHeadway) {
      furthest = x;
      heldFor = 0;
      continue;
    }
    heldFor += Time::Delta();
    // The time held is kept while the first hints run or input is ignored, so an overdue reminder
    // comes on the first frame when neither is so. Each attempt then starts the count again, which
    // spaces repeats by _remindAfter.
    if (heldFor < _remindAfter || _showing.IsRunning() || _character->IgnoreInputs()) continue;
    heldFor = 0;
    Remind();
  }
}

void FingerHelper::Remind() {
  const Ref<SlidePath> lane = _character->CurrentSlidePath();
  // With no lane, or none beside it, no swipe could help her, so nothing is shown and Watch tries
  // again after another full wait.
  if (!lane || (!lane->TopNeighbour() && !lane->BottomNeighbour())) return;
  // Up where there is a lane above, as the first hint ended; down from the top lane.
  const bool up = static_cast<bool>(lane->TopNeighbour());
  const auto direction = up ? QEL_Tutorials::Directions::Up : QEL_Tutorials::Directions::Down;
  if (const Ref<Animator>& arrow = up ? _upArrow : _downArrow) arrow->SetTrigger(kNudge);
  QEL_Tutorials::FingerManager::Init();
  _hint.emplace(SwipeAt(_place, direction, kReminderLoops));
  _hint->Play();
  _remindedOn = lane;
  ++_reminders;
}

void WaterSlideController::Describe(Fields& fields) {
  fields.Required("inputCanvas", _inputCanvas);
  fields.Required("characterStateController", _characterStateController);
  fields.Required("character", _character);
  fields.Required("startSlidePath", _startSlidePath);
  fields.Required("fingerHelper", _fingerHelper);
}

void WaterSlideController::ActivateProcessing() {
  _fingerHelper->Activate();
  _character->SetIgnoreInputs(false);
  // Subscribed before BeginSliding, so that an end raised within that call is not missed.
  _character->OnSlideCompleted().Add({this, &WaterSlideController::SlideCompleted});
  _characterStateController->Enter(State::RescueTowerAndBigPoolSwimming);
  _inputCanvas->SetBlocksTaps(true);
  _inputCanvas->SetInteractable(true);
  _buttonsFade = FadeTo(_inputCanvas, 1, kButtonsFade);
  _character->BeginSliding(_startSlidePath);
}

void WaterSlideController::SlideCompleted() {
  // There is no lane left to change to, so the arrows go as the closing words begin; a swipe still moves her.
  if (_inputCanvas->IsInteractable()) {
    _inputCanvas->SetInteractable(false);
    _inputCanvas->SetBlocksTaps(false);
    // The fade in may still be running; left alive, it would pull the canvas towards 1 while the
    // new fade pulls it towards 0.
    if (_buttonsFade) _buttonsFade.Kill();
    _buttonsFade = FadeTo(_inputCanvas, 0, kButtonsGo);
  }
  _onProcessCompleted.Raise();
}

void WaterSlideController::OnDestroy() {
  if (_character) _character->OnSlideCompleted().Remove({this, &WaterSlideController::SlideCompleted});
}

void GameComplete::Describe(Fields& fields) { fields.Required("characterStateController", _characterStateController); }

void GameComplete::ActivateProcessing() {
  if (_isStarted) return;
  _isStarted = true;
  StartRoutine(Finish());
}

Routine GameComplete::Finish() {
  _characterStateController->Enter(State::RescueTowerAndBigPoolIdle);
  co_await AudioController::PlaySound(kEndLine);
  if (const auto finish = ::Game::FinishController::Instance()) finish->Stars3();
  // Set before the raise, so that a listener asking IsDone() gets true. This is reached even
  // without a FinishController, when only the stars are left out.
  _isDone = true;
  _onProcessCompleted.Raise();
}

}  // namespace Game::Scripts::Game::WaterSlide
