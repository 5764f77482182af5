/*
 * Builds the ready-made tweens. Plain values go through PropertyTo with a getter and a setter,
 * while turning, jumping and shaking have motions of their own, because they need more than a
 * blend between two values. Such a motion takes its start in Begin, when the tween begins and not
 * when it is made, and from then on computes each value from that start and the progress. Nothing
 * adds up from frame to frame, so a motion can be shown at any progress, in either direction.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"

namespace engine {
namespace {

// The values serve as indices into a vector.
enum Axis { kX, kY };

/// Tweens one axis of a vector, leaving the other free for another tween.
Tween AxisTo(Ref<Object> object, Vec2 (Object::*get)() const, void (Object::*set)(Vec2), Axis axis, float to,
             float seconds) {
  // The vector is read anew for each change, so what another tween did to the other axis in the
  // meantime is kept.
  const auto setAxis = [=](float value) {
    Vec2 vector = std::invoke(get, *object);
    vector[axis] = value;
    std::invoke(set, *object, vector);
  };
  return PropertyTo(object, [=] { return std::invoke(get, *object)[axis]; }, setAxis, to, seconds);
}

// Keeps the signed sweep instead of an end angle, so that a turn can go past a full circle.
class TurnMotion final : public TweenMotion {
 public:
  TurnMotion(Ref<Object> object, bool local, float degrees, Turn turn)
      : _object(object), _local(local), _degrees(degrees), _turn(turn) {}

  float Begin(bool relative) override {
    _from = _local ? _object->LocalRotation() : _object->Rotation();
    // A full turn from 350 to 10 sweeps -340 degrees, all the way back; a relative 90 from 350
    // ends at 440. The size of the sweep is the distance that a speed in degrees is measured
    // against.
    _sweep = relative ? _degrees : _turn == Turn::Full ? _degrees - _from : DeltaAngle(_from, _degrees);
    return std::abs(_sweep);
  }

  void Show(const RunningTween&, Moment moment) override {
    // Each incremental loop adds a whole sweep: from 0 with a sweep of 90, halfway through the
    // third loop the angle is 225.
    const float angle = _from + _sweep * (moment.progress + static_cast<float>(moment.increments));
    _local ? _object->SetLocalRotation(angle) : _object->SetRotation(angle);
  }

 private:
  Ref<Object> _object;
  bool _local;
  float _degrees;
  Turn _turn;
  float _from = 0;
  float _sweep = 0;
};

class JumpMotion final : public TweenMotion {
 public:
  JumpMotion(Ref<Object> object, Vec2 point, float height, int jumps)
      : _object(object), _point(point), _height(height), _jumps(static_cast<float>(std::max(jumps, 1))) {}

  float Begin(bool relative) override {
    _from = _object->Position();
    // A relative point is itself the way to go. The length answered is that of the straight line,
    // without the hops.
    _way = relative ? _point : _point - _from;
    return glm::length(_way);
  }

  void Show(const RunningTween&, Moment moment) override {
    const float hop = Repeat(moment.progress * _jumps, 1);
    // A parabola that is 0 at both ends of a hop and reaches the full height in its middle. With 3
    // jumps of height 2, progress 0.5 is 1.5 hops, so hop is 0.5 and the lift 2.
    const Vec2 lift(0, 4 * _height * hop * (1 - hop));
    _object->SetPosition(_from + _way * (moment.progress + static_cast<float>(moment.increments)) + lift);
  }

 private:
  Ref<Object> _object;
  Vec2 _point;
  float _height;
  float _jumps;
  Vec2 _from{0};
  Vec2 _way{0};
};

// Moves through a row of offsets around the starting place. They are drawn once, when the tween is
// made, so every loop shakes alike.
class ShakeMotion final : public TweenMotion {
 public:
  ShakeMotion(Ref<Object> object, float seconds, ShakeStyle style) : _object(object) {
    // Half a second at a vibrato of 10 gives 5 jolts and so 6 offsets. At least 2 are needed to
    // have one offset between the two ends.
    const int jolts = std::max(2, static_cast<int>(seconds * static_cast<float>(style.vibrato)));
    RandomSource random = Random().Fork();
    float angle = random.Range(0.f, 360.f);
    _offsets.resize(jolts + 1);
    // The first and last offsets stay zero, so the object leaves from its place and comes back to
    // it.
    for (int i = 1; i < jolts; ++i) {
      // With 5 jolts the strength falls from 1 through 0.8 and 0.6 to 0.4 before the final return.
      const float left = style.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
      _offsets[i] = Rotated({style.strength * left, 0}, angle);
      // Half a turn throws the next jolt to the other side, give or take the randomness.
      angle += 180 + random.Range(-style.randomness, style.randomness);
    }
  }

  float Begin(bool) override {
    _place = _object->LocalPosition();
    return 0;
  }

  void Show(const RunningTween&, Moment moment) override {
    // Held to 0 and 1, since an ease or curve may overshoot and there are no offsets beyond the
    // ends.
    const float along = Clamp01(moment.progress) * static_cast<float>(_offsets.size() - 1);
    // Progress 0.5 over 5 jolts is 2.5, halfway from offset 2 to 3. At progress 1 the limit keeps
    // jolt + 1 within the row.
    const size_t jolt = std::min(static_cast<size_t>(along), _offsets.size() - 2);
    _object->SetLocalPosition(_place + Lerp(_offsets[jolt], _offsets[jolt + 1], along - static_cast<float>(jolt)));
  }

 private:
  Ref<Object> _object;
  std::vector<Vec2> _offsets;
  Vec2 _place{0};
};

}  // namespace

Tween MoveTo(Ref<Object> object, Vec2 point, float seconds) {
  return PropertyTo(object, &Object::Position, &Object::SetPosition, point, seconds);
}

Tween MoveTo(Ref<Object> object, Vec3 point, float seconds) {
  // Position and depth are set separately, so they are joined into one value to share a single
  // tween and ease.
  const auto set = [=](Vec3 value) {
    object->SetPosition(Vec2(value));
    object->SetDepth(value.z);
  };
  return PropertyTo(object, [=] { return Vec3(object->Position(), object->Depth()); }, set, point, seconds);
}

Tween MoveXTo(Ref<Object> object, float x, float seconds) {
  return AxisTo(object, &Object::Position, &Object::SetPosition, kX, x, seconds);
}

Tween MoveYTo(Ref<Object> object, float y, float seconds) {
  return AxisTo(object, &Object::Position, &Object::SetPosition, kY, y, seconds);
}

Tween DepthTo(Ref<Object> object, float depth, float seconds) {
  return PropertyTo(object, &Object::Depth, &Object::SetDepth, depth, seconds);
}

Tween LocalMoveTo(Ref<Object> object, Vec2 point, float seconds) {
  return PropertyTo(object, &Object::LocalPosition, &Object::SetLocalPosition, point, seconds);
}

Tween LocalMoveTo(Ref<Object> object, Vec3 point, float seconds) {
  const auto set = [=](Vec3 value) {
    object->SetLocalPosition(Vec2(value));
    object->SetLocalDepth(value.z);
  };
  return PropertyTo(object, [=] { return Vec3(object->LocalPosition(), object->LocalDepth()); }, set, point, seconds);
}

Tween LocalMoveXTo(Ref<Object> object, float x, float seconds) {
  return AxisTo(object, &Object::LocalPosition, &Object::SetLocalPosition, kX, x, seconds);
}

Tween LocalMoveYTo(Ref<Object> object, float y, float seconds) {
  return AxisTo(object, &Object::LocalPosition, &Object::SetLocalPosition, kY, y, seconds);
}

Tween ScaleTo(Ref<Object> object, Vec2 scale, float seconds) {
  const auto set = [=](Vec2 value) { object->SetLocalScale(value); };
  return PropertyTo(object, [=] { return object->LocalScale(); }, set, scale, seconds);
}

Tween ScaleTo(Ref<Object> object, float scale, float seconds) { return ScaleTo(object, Vec2(scale), seconds); }

Tween ScaleYTo(Ref<Object> object, float y, float seconds) {
  return AxisTo(object, &Object::LocalScale, &Object::SetLocalScale, kY, y, seconds);
}

Tween RotateTo(Ref<Object> object, float degrees, float seconds, Turn turn) {
  return StartTween(object, std::make_unique<TurnMotion>(object, false, degrees, turn), seconds);
}

Tween LocalRotateTo(Ref<Object> object, float degrees, float seconds, Turn turn) {
  return StartTween(object, std::make_unique<TurnMotion>(object, true, degrees, turn), seconds);
}

Tween TiltTo(Ref<Object> object, Vec2 degrees, float seconds) {
  return PropertyTo(object, &Object::LocalTilt, &Object::SetLocalTilt, degrees, seconds);
}

Tween JumpTo(Ref<Object> object, Vec2 point, float height, int jumps, float seconds) {
  // The ease bends progress over the whole way, so anything but linear would make the hops differ
  // in length.
  return StartTween(object, std::make_unique<JumpMotion>(object, point, height, jumps), seconds).SetEase(Ease::Linear);
}

Tween Shake(Ref<Object> object, float seconds, ShakeStyle style) {
  // The seconds go in twice, for the number of jolts and for the duration.
  return StartTween(object, std::make_unique<ShakeMotion>(object, seconds, style), seconds).SetEase(Ease::Linear);
}

Tween ValueTo(float from, float to, float seconds, Callback<float> set) {
  // The owner has to be read before the callback is moved away. The tween then ends with that
  // owner.
  const auto owner = set.GetOwner();
  // The getter always answers the given number, so the start does not depend on when the tween
  // begins.
  return PropertyTo(owner, [from] { return from; }, std::move(set), to, seconds);
}

// The base motion changes nothing, which leaves just the time and the callbacks.
Tween Timer(AnyOwner owner, float seconds) { return StartTween(owner, std::make_unique<TweenMotion>(), seconds); }

Tween DelayedCall(float seconds, Action action, Clock clock) {
  const auto owner = action.GetOwner();
  // The action is the completion callback, so killing with Abort drops it and killing with
  // Complete runs it at once. Even with 0 seconds it waits for an update and does not run inside
  // this call.
  return Timer(owner, seconds).SetClock(clock).OnComplete(std::move(action));
}

}  // namespace engine
