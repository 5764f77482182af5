#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/route.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_motion.h"

// The usual tweens. Each ends with the object or component that it changes; an empty one gives an empty handle.
// Where a point has three numbers, the third is the depth.

namespace engine {

Tween MoveTo(Ref<Object> object, Vec2 point, float seconds);
Tween MoveTo(Ref<Object> object, Vec3 point, float seconds);
Tween MoveXTo(Ref<Object> object, float x, float seconds);
Tween MoveYTo(Ref<Object> object, float y, float seconds);
Tween DepthTo(Ref<Object> object, float depth, float seconds);

Tween LocalMoveTo(Ref<Object> object, Vec2 point, float seconds);
Tween LocalMoveTo(Ref<Object> object, Vec3 point, float seconds);
Tween LocalMoveXTo(Ref<Object> object, float x, float seconds);
Tween LocalMoveYTo(Ref<Object> object, float y, float seconds);

Tween ScaleTo(Ref<Object> object, Vec2 scale, float seconds);
Tween ScaleTo(Ref<Object> object, float scale, float seconds);
Tween ScaleYTo(Ref<Object> object, float y, float seconds);

/// Whether a turn takes the short way round, or counts every degree, also beyond 360. A relative one counts them all.
enum class Turn { Shortest, Full };

Tween RotateTo(Ref<Object> object, float degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotateTo(Ref<Object> object, float degrees, float seconds, Turn turn = Turn::Shortest);
/// Turns it about the x and y axes, counting every degree.
Tween TiltTo(Ref<Object> object, Vec2 degrees, float seconds);

/// Hops to a point in the world, in arcs of that height.
Tween JumpTo(Ref<Object> object, Vec2 point, float height, int jumps, float seconds);

struct ShakeStyle {
  float strength = 1;     ///< the farthest it strays
  int vibrato = 10;       ///< jolts a second
  float randomness = 90;  ///< degrees by which a jolt may miss the way straight back
  bool fadeOut = true;
};

/// Rattles it about its place, and leaves it there.
Tween Shake(Ref<Object> object, float seconds, ShakeStyle style = {});

/// Carries it at an even pace from where it is through points in the world. See also `Tween::OnWaypoint`.
Tween MoveAlong(Ref<Object> object, const std::vector<Vec2>& points, float seconds, PathType type = PathType::Linear);
Tween MoveAlong(Ref<Object> object, const std::vector<Vec3>& points, float seconds, PathType type = PathType::Linear);

/// Hands a number to the callback each frame, and ends with the callback's owner.
Tween ValueTo(float from, float to, float seconds, Callback<float> set);
/// Changes nothing: it is there for its callbacks.
Tween Timer(AnyOwner owner, float seconds);
/// Calls the action on completion. Unlike `CallAfter`, it is paused, killed and awaited like any tween.
Tween DelayedCall(float seconds, Action action, Clock clock = Clock::Game);

/// For anything with a colour: sprites, images, texts, skeletons.
template <class T>
Tween ColorTo(Ref<T> target, Color color, float seconds) {
  return PropertyTo(target, &T::GetColor, &T::SetColor, color, seconds);
}

/// For anything with an alpha or a colour.
template <class T>
Tween FadeTo(Ref<T> target, float alpha, float seconds) {
  if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
    return PropertyTo(target, &T::Alpha, &T::SetAlpha, alpha, seconds);
  } else {
    const auto set = [=](float value) { target->SetColor(target->GetColor().WithAlpha(value)); };
    return PropertyTo(target, [=] { return target->GetColor().a; }, set, alpha, seconds);
  }
}

/// For a filled image.
template <class T>
Tween FillTo(Ref<T> image, float amount, float seconds) {
  return PropertyTo(image, &T::FillAmount, &T::SetFillAmount, amount, seconds);
}

/// For a piece of the interface, measured from its anchors.
template <class T>
Tween AnchoredMoveTo(Ref<T> box, Vec2 position, float seconds) {
  return PropertyTo(box, &T::AnchoredPosition, &T::SetAnchoredPosition, position, seconds);
}

/// For a camera, or anything else with a size.
template <class T>
Tween SizeTo(Ref<T> target, std::remove_cvref_t<decltype(target->Size())> size, float seconds) {
  return PropertyTo(target, &T::Size, &T::SetSize, size, seconds);
}

}  // namespace engine
