#pragma once

#include <string_view>

#include "engine/animation/skeleton_animation.h"

namespace QEL_Tutorials {

/// The hand's clips, each under its own name.
// clang-format off
enum class FingerAnimations {
  Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap, Tap_Scaling,
  Point_Up, Point_Down, Point_Left, Point_Right,
  Swipe_Up, Swipe_Down, Swipe_Left, Swipe_Right,
  Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary, Swipe_Right_Stationary,
  Twist_ClockWise, Twist_AntiClockWise, Shake, Clean, Wipe,
  None,
};
// clang-format on

/// One of the pooled hands that show the child a gesture. It sits on the hand's top object.
class Finger final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("skeleton", _skeleton); }

  /// What is drawn; move it to another sorting layer here.
  engine::Ref<engine::SkeletonAnimation> Skeleton() const { return _skeleton; }

  /// Whether no hint holds it.
  bool IsAvaliable() const { return _avaliable; }
  void Ocupy() { _avaliable = false; }
  /// Gives it back to the pool, hidden.
  void Release();

  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }
  /// Freezes its animation.
  void Pause() { _skeleton->SetTimeScale(0); }
  void Resume() { _skeleton->SetTimeScale(1); }

  /// Plays `anim` and then `anim2`, if there is one. Only the last of them loops.
  void SetAnimation(FingerAnimations anim, FingerAnimations anim2 = FingerAnimations::None, bool loop = false);
  void SetAnimation(std::string_view anim, std::string_view anim2 = "", bool loop = false);

 private:
  void Validate() const override;

  engine::Ref<engine::SkeletonAnimation> _skeleton;
  bool _avaliable = true;
};

}  // namespace QEL_Tutorials
