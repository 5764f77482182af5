#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/audio/playing_sound.h"
#include "game/kit/finger_hints/finger_tutorial.h"
#include "games/slide-river/lane-slide/states.h"

namespace DownhillAlongTheRiver {
class FollowSmoothCamera;
}

namespace Game::Scripts::Game::WaterSlide {

class Character;
class IInputSystem;
class SlidePath;
class SwipeInputSystem;
class UIInputSystem;

/// A part of the scene that is started once and says when it is over.
class IIterable {
 public:
  virtual ~IIterable() = default;
  virtual void ActivateProcessing() = 0;
  virtual engine::Event<>& OnProcessCompleted() = 0;
};

/// Runs the scene's parts one after another, in the order of its list.
class SceneIterator final : public engine::Component {
 public:
  static constexpr char kCompletedMessage[] = "SceneIterator Completed all iterations";

  void Describe(engine::Fields& fields) override;
  /// Starts the first part.
  void Begin();
  int Index() const { return _index; }
  int Count() const { return static_cast<int>(_iterables.size()); }

 private:
  void Awake() override;
  void Start() override { Begin(); }
  void OnDestroy() override;
  void Completed();

  std::vector<engine::Ref<engine::Component>> _components;
  std::vector<engine::Ref<IIterable>> _iterables;
  int _index = 0;
};

/// Gives the girl her two ways of being steered.
class SceneInitializer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;

  engine::Ref<UIInputSystem> _uiInputSystem;
  engine::Ref<SwipeInputSystem> _swipeInputSystem;
  engine::Ref<Character> _character;
};

/// The way in: she walks up with her ring while the narrator tells what to do, and jumps in.
class PreparingWaterSlide final : public engine::Component, public IIterable {
 public:
  static constexpr char kWaterSound[] = "fx-19";
  static constexpr float kWaterVolume = 0.6f;
  static constexpr char kFirstLine[] = "n-9";
  static constexpr char kSecondLine[] = "n-59";
  static constexpr float kLineInterval = 0.5f;
  static constexpr float kWalkSpeed = 1;

  void Describe(engine::Fields& fields) override;
  void ActivateProcessing() override;
  engine::Event<>& OnProcessCompleted() override { return _onProcessCompleted; }

  bool IsUnderWay() const { return _flow.IsRunning(); }

 private:
  void OnDestroy() override;
  engine::Routine Prepare();
  engine::Routine Walk();
  void StateCompleted();

  engine::Ref<Character> _character;
  engine::Ref<engine::Object> _firstWalkTarget;
  engine::Ref<DownhillAlongTheRiver::FollowSmoothCamera> _followSmoothCamera;
  engine::Ref<StateController> _characterStateController;
  engine::Ref<engine::Object> _characterTransform;
  std::vector<std::string> _speaker{kFirstLine, kSecondLine};
  engine::RoutineHandle _flow;
  QEL::Audio::PlayingSound _water;
  bool _listening = false;
  engine::Event<> _onProcessCompleted;
};

/// Plays a swipe down and then a swipe up, each three times. Given the girl, it also shows the way past whenever she
/// has been held up for a while: a swipe towards a lane beside hers, and a nudge of the arrow that takes her there.
class FingerHelper final : public engine::Component {
 public:
  static constexpr char kNudge[] = "Nudge";
  static constexpr int kLoops = 3;
  static constexpr float kPause = 3;
  static constexpr int kReminderLoops = 2;
  /// How far she must get to count as having moved on.
  static constexpr float kHeadway = 1;

  void Describe(engine::Fields& fields) override;
  void Activate();

  int Reminders() const { return _reminders; }
  /// Whether the hand that came back is still showing her the way.
  bool IsShowingTheWay() const { return static_cast<bool>(_remindedOn); }

 private:
  engine::Routine Show();
  engine::Routine Watch();
  void Remind();

  /// Where the hand is shown; the world's middle when none is given.
  engine::Ref<engine::Object> _place;
  engine::Ref<Character> _character;
  /// The arrows' animators, which the way shown nudges.
  engine::Ref<engine::Animator> _upArrow;
  engine::Ref<engine::Animator> _downArrow;
  /// How long she may be held up before the hand comes back.
  float _remindAfter = 4;
  std::optional<QEL_Tutorials::FingerTutorial> _hint;
  engine::RoutineHandle _showing;
  engine::RoutineHandle _watching;
  /// The lane she was on when the hand came back; it goes once she leaves it.
  engine::Ref<SlidePath> _remindedOn;
  int _reminders = 0;
};

/// The ride: the arrows come up, and the girl slides from lane to lane to the end.
class WaterSlideController final : public engine::Component, public IIterable {
 public:
  static constexpr float kButtonsFade = 1;
  /// How fast the arrows go once the last lane has ended.
  static constexpr float kButtonsGo = 0.4f;

  void Describe(engine::Fields& fields) override;
  void ActivateProcessing() override;
  engine::Event<>& OnProcessCompleted() override { return _onProcessCompleted; }

 private:
  void OnDestroy() override;
  void SlideCompleted();

  engine::Ref<engine::CanvasGroup> _inputCanvas;
  engine::Tween _buttonsFade;
  engine::Ref<StateController> _characterStateController;
  engine::Ref<Character> _character;
  engine::Ref<SlidePath> _startSlidePath;
  engine::Ref<FingerHelper> _fingerHelper;
  engine::Event<> _onProcessCompleted;
};

/// The way out: she floats in the pool, the narrator praises the ride, and the stars come.
class GameComplete final : public engine::Component, public IIterable {
 public:
  static constexpr char kEndLine[] = "n-11";

  void Describe(engine::Fields& fields) override;
  void ActivateProcessing() override;
  engine::Event<>& OnProcessCompleted() override { return _onProcessCompleted; }

  bool IsDone() const { return _isDone; }

 private:
  engine::Routine Finish();

  engine::Ref<StateController> _characterStateController;
  bool _isStarted = false;
  bool _isDone = false;
  engine::Event<> _onProcessCompleted;
};

}  // namespace Game::Scripts::Game::WaterSlide
