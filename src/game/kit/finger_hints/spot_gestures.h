/*
 * Plays a hand animation on one spot and times it with a tween that itself moves nothing. The base
 * class's Play first calls DefineAnimation to choose the clip, then CreateTweens to place the hand
 * and start the timing. The gestures built on SpotGesture pass it a clip name and a length, and
 * tell through two constants how the hand goes with a parent. TapNHold stands apart, since its
 * duration comes from the caller.
 */
#pragma once

#include "game/kit/finger_hints/finger_utils.h"
#include "game/kit/finger_hints/tutorial_primitive.h"

// The gestures for which the hand stays on one spot.

namespace QEL_Tutorials {

enum class RotationType { ClockWise, CounterClockWise };
enum class ZoomType { In, Out };

/// Loops one clip on a spot. A loop of the gesture lasts as long as the clip.
template <class Self>
class SpotGesture : public Primitive<Self> {
 public:
  /// Keeps the hand on a moving object.
  Self& SetParent(engine::Ref<engine::Object> parent) {
    // Both constants are looked up in Self, so one that a gesture redeclares hides the default
    // below.
    return this->Set(this->_bond, {.parent = parent, .follows = Self::kFollowsParent, .isChild = Self::kJoinsParent});
  }

 protected:
  using Length = float FingerUtils::AnimationLengths::*;
  using Lengths = FingerUtils::AnimationLengths;

  static constexpr bool kFollowsParent = true;
  static constexpr bool kJoinsParent = false;

  // The length is a pointer to a member, so the number itself is read each time the gesture is
  // played.
  SpotGesture(Spot position, std::string clip, Length length)
      : _position(position), _clip(std::move(clip)), _length(length) {}

 private:
  // The clip repeats by itself, so later loops need no restart in EndLoop.
  void DefineAnimation() override { this->_finger->SetAnimation(_clip, "", true); }
  engine::Tween CreateTweens() override {
    this->PutHandAt(_position);
    return this->WithParams(this->Wait(FingerUtils::Lengths().*_length));
  }

  Spot _position;
  std::string _clip;
  Length _length;
};

class Tap final : public SpotGesture<Tap> {
 public:
  explicit Tap(Spot tapPosition, bool scaleWhileTap = false)
      : SpotGesture(tapPosition, scaleWhileTap ? "Tap_Scaling" : "Tap", &Lengths::TAP_ANIM_LENGTH) {}
};

class DoubleTap final : public SpotGesture<DoubleTap> {
 public:
  /// It has no scaling form, and looks the same either way.
  explicit DoubleTap(Spot tapPosition, bool /*scaleWhileTap*/ = false)
      : SpotGesture(tapPosition, "Double_Tap", &Lengths::DOUBLE_TAP_ANIM_LENGTH) {}
};

class Point final : public SpotGesture<Point> {
 public:
  // The clip name is built from the enumerator: Directions::Left asks for "Point_Left", so
  // renaming an enumerator changes the clip.
  explicit Point(Spot pointPosition, Directions direction = Directions::Right)
      : SpotGesture(pointPosition, "Point_" + std::string(engine::EnumName(direction)), &Lengths::POINT_ANIM_LENGTH) {}
};

class Shake final : public SpotGesture<Shake> {
 public:
  explicit Shake(Spot shakePosition) : SpotGesture(shakePosition, "Shake", &Lengths::SHAKE_ANIM_LENGTH) {}
};

class Wipe final : public SpotGesture<Wipe> {
 public:
  explicit Wipe(Spot cleanPosition) : SpotGesture(cleanPosition, "Wipe", &Lengths::WIPE_ANIM_LENGTH) {}
};

class Twist final : public SpotGesture<Twist> {
 public:
  // Public, because SpotGesture reads it from outside this class. Following keeps its default, so
  // the hand is hung under the parent and also put on it in each frame.
  static constexpr bool kJoinsParent = true;

  Twist(Spot twistPosition, RotationType rotationType)
      : SpotGesture(twistPosition, rotationType == RotationType::ClockWise ? "Twist_ClockWise" : "Twist_AntiClockWise",
                    &Lengths::TWIST_ANIM_LENGTH) {}
};

class Zoom final : public SpotGesture<Zoom> {
 public:
  // Without following, the hand is placed once per playing, and the frame updates leave it alone.
  static constexpr bool kFollowsParent = false;
  static constexpr bool kJoinsParent = true;

  Zoom(Spot tapPosition, ZoomType zoomType)
      : SpotGesture(tapPosition, zoomType == ZoomType::In ? "Zoom_In" : "Zoom_Out", &Lengths::ZOOM_ANIM_LENGTH) {}

 private:
  void EndLoop() override { engine::Log::Info("Step Complete"); }
};

/// Presses and stays down; each loop presses anew.
class TapNHold final : public Primitive<TapNHold> {
 public:
  /// A negative duration is as good as endless.
  explicit TapNHold(Spot tapPosition, float duration = -1) : _tapPosition(tapPosition) {
    // Zero stays zero; only a value below it, such as the default -1, is replaced.
    _duration = duration < 0 ? FingerUtils::Infinity : duration;
  }

  /// Keeps the hand on a moving object.
  TapNHold& SetParent(engine::Ref<engine::Object> parent) {
    return Set(_bond, {.parent = parent, .follows = true, .isChild = true});
  }

 private:
  void DefineAnimation() override {
    _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
  }
  engine::Tween CreateTweens() override {
    PutHandAt(_tapPosition);
    engine::Log::Info("{}", _duration);
    return WithParams(Wait(_duration));
  }
  // The press gives way to a repeating idle clip, so each new press has to be asked for.
  void EndLoop() override { DefineAnimation(); }

  Spot _tapPosition;
};

}  // namespace QEL_Tutorials
