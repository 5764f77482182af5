#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/physics/touch.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "games/slide-river/river-kit/extension.h"

namespace DownhillAlongTheRiver {

/// The motions that every member of the family has, each an animator state (and a clip) of the name in the table.
enum class BaseAnimation {
  IDLE,
  IDLE_TALK,
  WALK,
  JUMP,
  RUN,
  HAND_WAVE,
  EAT,
  GRUMBLES_BELLY,
  SIT_DOWN,
  SNOWBOARD,
  SNOWBOARD_JUMP,
  POMPA,
  POMPA_IDLE,
  IDLE_TRIP_OVER,
  TRIP_OVER,
  SPLASH_DRAMATICS,
  BOATING,
  SPLASH_NONCHALANT,
  BATHE,
  JOY,
  LAUGH,
  PUSH,
  LONG_JUMP,
  IDLE0,
};

/// A member of the family on the river, played by its animator. The games derive their characters from it.
///
///     father->Talk("n-201", BaseAnimation::POMPA_IDLE);
///     co_await father->PlayAnimationWithOnComplite(BaseAnimation::PUSH);
class PersonageController : public engine::Component, public engine::TouchListener {
 public:
  static constexpr std::string_view ANIMATION_MOVE = "walk";
  static constexpr std::string_view ANIMATION_IDLE = "Idle2";

  PersonageController();
  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::Animator> Animator() const { return _animator; }
  Personage TypePersonage() const { return typePersonage; }
  bool IsEnable() const { return GetObject().IsActiveSelf(); }
  const std::string& StateName(BaseAnimation animation) const { return dictionaryOfAnimation.at(animation); }

  /// Plays the state, at once or, with `isDelay`, fading in after up to 0.3 s; a later call replaces a pending one.
  /// Answers the length of its clip, and throws when the animator has no clip of that name.
  virtual float PlayAnimation(std::string_view animationName, bool isDelay = false);
  float PlayAnimation(BaseAnimation animation, bool isDelay = false) {
    return PlayAnimation(StateName(animation), isDelay);
  }
  void PlaySAnimation(std::string_view animation);
  /// Plays it at once, and answers a tween that ends with the clip, to wait on.
  engine::Tween PlayAnimationWithOnComplite(BaseAnimation animation, bool isDelay = false);
  void SetAnimatorBool(std::string_view name, bool value) { _animator->SetBool(name, value); }
  void ChangeAnimatorSpeed(float value = 1) { _animator->SetSpeed(value); }

  /// A straight move in the world.
  virtual engine::Tween MoveTo(float time, engine::Vec3 to, engine::Ease ease = engine::Ease::Linear);
  /// The same to (x, y), walking while it goes and standing when it stops.
  virtual engine::Tween MoveTo(float time, float x = 0, float y = 0, engine::Ease ease = engine::Ease::Linear);
  void PauseMoveTo() const { _tweenMoveTo.Pause(); }
  void PlayMoveTo() const { _tweenMoveTo.Play(); }
  /// Walks through the points in straight lines, in game time.
  engine::Tween MoveToWay(float time, const std::vector<engine::Vec3>& way, bool isIgnorePause = false,
                          bool isIgnorePlay = false);
  void PauseMoveToWay() const { TweenMoveToWay.Pause(); }
  void PlayMoveToWay() const { TweenMoveToWay.Play(); }
  /// Moves another character in a straight line, with a motion on the way and another at the end.
  static void MoveTo(engine::Ref<PersonageController> personage, engine::Vec3 to, float time,
                     BaseAnimation startAnimation = BaseAnimation::WALK,
                     BaseAnimation endAnimation = BaseAnimation::IDLE, engine::Action action = nullptr);

  /// Turns it round about the upright axis.
  void Rotate();
  void Enable(bool isEnable) { GetObject().SetActive(isEnable); }
  void ChangeSortingLayer(int order);
  void ChangeSortingLayer(std::string_view layerName);

  /// Says the line while it talks, then plays `afterAnimation`. The tween ends with the line, or with the character.
  engine::Tween Talk(std::string_view audioName, BaseAnimation afterAnimation = BaseAnimation::IDLE, float delay = 0);
  /// Says the line with the animator's "isTalk" on for its length. Answers that length.
  float Speak(std::string_view audioName);
  void StopSpeakInvoke() { _animator->SetBool("isTalk", false); }
  /// Fades the talking layer back to its rest.
  void StopSpeak();
  void DisableSpineSlot(std::string_view slotPath);
  /// Starts the line, and answers the time left of it, or a tenth of a second when it can not be played.
  static float SayLine(std::string_view audioName);

  engine::Event<>& OnTouchDownEvent() { return _onTouchDown; }
  engine::Event<>& OnTouchUpEvent() { return _onTouchUp; }
  engine::Event<>& OnTouchDragEvent() { return _onTouchDrag; }

  /// For a game that holds its characters still, and lets them go on.
  virtual void Pause() {}
  virtual void Continue() {}

 protected:
  virtual void Init() {}
  virtual void ChildUpdate() {}

  engine::Ref<engine::SkeletonAnimation> SkeletonAnimation() const { return _skeletonAnimation; }
  engine::Tween _tweenMoveTo;
  engine::Tween TweenMoveToWay;

 private:
  void Awake() override;
  void Start() override { Init(); }
  void Update() override { ChildUpdate(); }
  void OnPress(const engine::Touch& /*touch*/) override { _onTouchDown.Raise(); }
  void OnRelease(const engine::Touch& /*touch*/) override { _onTouchUp.Raise(); }
  void OnDrag(const engine::Touch& /*touch*/) override { _onTouchDrag.Raise(); }

  std::map<BaseAnimation, std::string> dictionaryOfAnimation;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Event<> _onTouchDown, _onTouchUp, _onTouchDrag;
  engine::Ref<engine::Animator> _animator;
  Personage typePersonage = Personage::FATHER;
  engine::Ref<engine::Renderer> _meshRenderer;
  engine::Tween _tweenAnimationDelay;
};

}  // namespace DownhillAlongTheRiver
