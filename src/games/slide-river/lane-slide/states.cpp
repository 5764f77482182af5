/*
 * Keeps the girl in at most one state at a time, leaving the old one before entering the next. The
 * initializer gathers the scene's states as it wakes and hands them to the controller, which
 * passes their completions on as one event and picks no successor itself. A spine state is done
 * when its track entry is displaced; the jump state walks her, waits for an animation event, then
 * flies her to the target. The chatter hangs on one spine state's enter and exit actions.
 */
#include "games/slide-river/lane-slide/states.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/language_audio.h"
#include "games/slide-river/lane-slide/character.h"

namespace Game::Scripts::Game::WaterSlide {

using namespace engine;
using QEL::AudioController;

// Adds to the list rather than replacing it, and skips empty references. A completion is passed on
// even from a state that isn't the current one.
void StateController::Initialize(const std::vector<Ref<IState<State>>>& states) {
  for (const auto& state : states) {
    if (!state) continue;
    _states.push_back(state);
    state->OnCompleted().Add({this, &StateController::StateCompleted});
  }
}

void StateController::OnDestroy() {
  for (const auto& state : _states) {
    if (state) state->OnCompleted().Remove({this, &StateController::StateCompleted});
  }
}

void StateController::Enter(State state) {
  if (_currentState) _currentState->Exit();
  // Cleared before the search, so that an unknown name leaves her in no state and Current answers
  // None.
  _currentState = nullptr;
  for (const auto& each : _states) {
    if (each && each->StateIdentifier() == state) {
      _currentState = each;
      break;
    }
  }
  if (!_currentState) {
    Log::Warning("The girl has no state {}", EnumName(state));
    return;
  }
  _currentState->Enter();
}

State StateController::Current() const { return _currentState ? _currentState->StateIdentifier() : State::None; }

void StateControllerInitializer::Describe(Fields& fields) {
  fields.Required("stateController", _stateController);
  fields.Required("spineStates", _spineStates);
  fields.Required("jumpToWaterState", _jumpToWaterState);
}

void StateControllerInitializer::Awake() {
  std::vector<Ref<IState<State>>> states(_spineStates.begin(), _spineStates.end());
  // Appended last, so Enter would find a spine state with the same identifier first.
  states.emplace_back(_jumpToWaterState);
  _stateController->Initialize(states);
}

void SpineState::Describe(Fields& fields) {
  fields.Required("state", _state);
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("animationName", _animationName);
  fields.Optional("loop", _loop);
  fields.Optional("onEnter", _onEnter);
  fields.Optional("onExit", _onExit);
}

void SpineState::Validate() const { _skeletonAnimation->RequireClips({_animationName}); }

void SpineState::Enter() {
  _trackEntry = _skeletonAnimation->SetAnimation(0, _animationName, _loop);
  _listening = true;
  _onEnter.Raise();
}

void SpineState::Exit() {
  // Ends the watch, so the next state's animation taking over the track isn't reported as this
  // one's completion.
  _listening = false;
  _onExit.Raise();
}

void SpineState::Update() {
  // The entry that it started has ended once another has taken its place, or none plays.
  if (!_listening) return;
  const Ref<TrackEntry> current = _skeletonAnimation->Current(0);
  if (_trackEntry && current && current.Get() == _trackEntry.Get()) return;
  // Lowered before the event goes out: a listener that enters this state again raises the flag
  // anew, and lowering it afterwards would lose that run's completion.
  _listening = false;
  _onCompleted.Raise();
}

void JumpToWaterState::Describe(Fields& fields) {
  fields.Required("character", _character);
  fields.Required("characterAppearenceLoader", _characterAppearenceLoader);
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("characterRoot", _characterRoot);
  fields.Required("walkTarget", _walkTarget);
  fields.Required("jumpTarget", _jumpTarget);
  fields.Optional("state", _state);
}

void JumpToWaterState::Validate() const {
  _skeletonAnimation->RequireClips({_walkAnimation, _jumpAnimation});
  _skeletonAnimation->RequireEvents(_jumpAnimation, {_jumpEventName});
}

void JumpToWaterState::Enter() {
  // Entering again while she still walks starts the walk afresh instead of leaving two routines to
  // move her.
  StopAllRoutines();
  StartRoutine(Jump());
}

Routine JumpToWaterState::Jump() {
  _skeletonAnimation->SetAnimation(0, _walkAnimation, true);
  // Speed-based timing makes the third argument units per second, so a target 3 units off takes 3
  // seconds.
  co_await MoveTo(_characterRoot, _walkTarget->Position(), kWalkSpeed).SetSpeedBased().SetEase(Ease::Linear);
  _characterAppearenceLoader->HideBoots();
  _skeletonAnimation->SetAnimation(0, _jumpAnimation, false);
  // Subscribed only once the jump plays. The flag keeps a second entry before the event from
  // adding the handler twice.
  if (!_listening) _skeletonAnimation->OnEvent().Add({this, &JumpToWaterState::OnSkeletonEvent});
  _listening = true;
}

void JumpToWaterState::OnSkeletonEvent(std::string_view event) {
  if (!_listening || event != _jumpEventName) return;
  _listening = false;
  _skeletonAnimation->OnEvent().Remove({this, &JumpToWaterState::OnSkeletonEvent});
  AudioController::PlaySound({kSplashSound}, QEL::StreamGroup::FX, kSplashDelay);
  MoveTo(_characterRoot, _jumpTarget->Position(), kFlightSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, &JumpToWaterState::Landed});
}

void JumpToWaterState::Landed() {
  _character->PlayWaterSplash();
  _onCompleted.Raise();
}

void NomboEmotions::Describe(Fields& fields) {
  fields.Required("spineState", _spineState);
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Optional("emotions", _emotions);
  fields.Optional("animation", _animation);
  fields.Optional("quietPast", _quietPast);
}

void NomboEmotions::Validate() const { _skeletonAnimation->RequireClips({_animation}); }

void NomboEmotions::Awake() {
  _spineState->OnEnterActions().Add({this, &NomboEmotions::Entered});
  _spineState->OnExitActions().Add({this, &NomboEmotions::Exited});
}

void NomboEmotions::OnDestroy() {
  if (!_spineState) return;
  _spineState->OnEnterActions().Remove({this, &NomboEmotions::Entered});
  _spineState->OnExitActions().Remove({this, &NomboEmotions::Exited});
}

void NomboEmotions::Entered() {
  _coroutine.Stop();
  _coroutine = StartRoutine(Chatter());
}

void NomboEmotions::Exited() {
  _coroutine.Stop();
  // The stop can fall in mid-line, before Chatter empties the talk track itself, and the mouth
  // would go on moving.
  _skeletonAnimation->SetEmptyAnimation(kTalkTrack, 0);
}

Routine NomboEmotions::Chatter() {
  // An empty list would make the modulo below divide by zero.
  if (_emotions.empty()) co_return;
  while (true) {
    co_await Seconds(Random().Range(kShortestPause, kLongestPause));
    if (_quietPast && _skeletonAnimation->GetObject().Position().x > _quietPast->Position().x) co_return;
    const std::string line = _emotions[static_cast<size_t>(_emotionIndex) % _emotions.size()];
    // Moves on before the clip is looked up, so a missing one isn't tried again at once. With four
    // lines, index 3 is followed by (3 + 1) % 4 = 0.
    _emotionIndex = static_cast<int>((static_cast<size_t>(_emotionIndex) + 1) % _emotions.size());
    // A line without a clip has been logged by the lookup; she only keeps quiet for it.
    const auto clip = QEL::Audio::LanguageAudio::GetSoundByName(line);
    if (!clip) continue;
    AudioController::PlaySound(line);
    _skeletonAnimation->SetAnimation(kTalkTrack, _animation, true);
    co_await Seconds(clip->Length() + kAfterLine);
    _skeletonAnimation->SetEmptyAnimation(kTalkTrack, 0);
  }
}

}  // namespace Game::Scripts::Game::WaterSlide
