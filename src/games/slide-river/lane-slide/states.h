#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/event.h"
#include "engine/scene/action_list.h"
#include "engine/tween/tween.h"
#include "game/kit/characters/character_appearence_loader.h"

namespace Game::Scripts::Game::WaterSlide {

class Character;

/// What the girl is doing. Each name is also the animation that shows it.
enum class State {
  None = 0,
  RescueTowerIdleWithCircle = 1,
  RescueTowerWalkWithCircle = 2,
  RescueTowerJumpWithCircle = 3,
  RescueTowerAndBigPoolSwimming = 4,
  JumpToWater = 5,
  RescueTowerAndBigPoolIdle = 6,
};

/// One state of a state machine: entered, left, and able to say that it is done.
template <class T>
class IState {
 public:
  virtual ~IState() = default;
  virtual T StateIdentifier() const = 0;
  virtual engine::Event<>& OnCompleted() = 0;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
};

/// The girl's states: one at a time, and entering one leaves the last.
class StateController final : public engine::Component {
 public:
  void Initialize(const std::vector<engine::Ref<IState<State>>>& states);
  /// Leaves the present state and enters the first with that name; with none of that name, she is in none.
  void Enter(State state);

  /// The state she is in, or `None`.
  State Current() const;
  /// Raised when any of the states says that it is done.
  engine::Event<>& OnStateCompleted() { return _onStateCompleted; }

 private:
  void OnDestroy() override;
  void StateCompleted() { _onStateCompleted.Raise(); }

  std::vector<engine::Ref<IState<State>>> _states;
  engine::Ref<IState<State>> _currentState;
  engine::Event<> _onStateCompleted;
};

/// Hands the scene's states to the state machine as it wakes.
class StateControllerInitializer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;

  engine::Ref<StateController> _stateController;
  std::vector<engine::Ref<class SpineState>> _spineStates;
  engine::Ref<class JumpToWaterState> _jumpToWaterState;
};

/// A state that plays one animation. It is done when something else takes that animation's place.
class SpineState final : public engine::Component, public IState<State> {
 public:
  void Describe(engine::Fields& fields) override;

  State StateIdentifier() const override { return _state; }
  engine::Event<>& OnCompleted() override { return _onCompleted; }
  void Enter() override;
  void Exit() override;

  engine::ActionList<>& OnEnterActions() { return _onEnter; }
  engine::ActionList<>& OnExitActions() { return _onExit; }

 private:
  void Validate() const override;
  void Update() override;

  State _state = State::None;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  std::string _animationName;
  bool _loop = true;
  engine::ActionList<> _onEnter;
  engine::ActionList<> _onExit;
  engine::Ref<engine::TrackEntry> _trackEntry;
  bool _listening = false;
  engine::Event<> _onCompleted;
};

/// Walks her to the edge of the pool, takes her shoes off, and jumps her in on the animation's "Jump".
class JumpToWaterState final : public engine::Component, public IState<State> {
 public:
  static constexpr char kSplashSound[] = "fx-4";
  static constexpr float kWalkSpeed = 1;
  static constexpr float kFlightSeconds = 1;
  static constexpr float kSplashDelay = 0.5f;

  void Describe(engine::Fields& fields) override;

  State StateIdentifier() const override { return _state; }
  engine::Event<>& OnCompleted() override { return _onCompleted; }
  void Enter() override;
  void Exit() override {}

 private:
  void Validate() const override;
  engine::Routine Jump();
  void OnSkeletonEvent(std::string_view event);
  void Landed();

  engine::Ref<Character> _character;
  engine::Ref<::Game::CharacterAppearenceLoader> _characterAppearenceLoader;
  State _state = State::JumpToWater;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<engine::Object> _characterRoot;
  engine::Ref<engine::Object> _walkTarget;
  engine::Ref<engine::Object> _jumpTarget;
  std::string _walkAnimation = "RescueTowerWalkWithCircle";
  std::string _jumpAnimation = "RescueTowerJumpWithCircle";
  std::string _jumpEventName = "Jump";
  bool _listening = false;
  engine::Event<> _onCompleted;
};

/// While one state lasts she chatters: every few seconds one of her happy lines, with her mouth going.
class NomboEmotions final : public engine::Component {
 public:
  static constexpr float kShortestPause = 2;
  static constexpr float kLongestPause = 4;
  static constexpr float kAfterLine = 0.1f;
  static constexpr int kTalkTrack = 1;

  void Describe(engine::Fields& fields) override;

  /// The line she says next.
  int EmotionIndex() const { return _emotionIndex; }
  bool IsChattering() const { return _coroutine.IsRunning(); }

 private:
  void Validate() const override;
  void Awake() override;
  void OnDestroy() override;
  void Entered();
  void Exited();
  engine::Routine Chatter();

  engine::Ref<SpineState> _spineState;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  /// Once she is past this mark she begins no more lines, so that none runs into what is said at the end.
  engine::Ref<engine::Object> _quietPast;
  std::vector<std::string> _emotions{"ep-vk-24", "ep-vk-29", "ep-vk-30", "ep-vk-32"};
  std::string _animation = "RescueTowerAndBigPoolSay";
  int _emotionIndex = 0;
  engine::RoutineHandle _coroutine;
};

}  // namespace Game::Scripts::Game::WaterSlide
