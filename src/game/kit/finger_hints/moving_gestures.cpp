/*
 * Implements the gestures that carry the hand from place to place: a swipe, a drag along a path,
 * and a drag that presses first and lets go at the end. Each has one method that chooses the clip
 * and one that puts the hand at its start and returns the tween that moves it or waits. Clip and
 * tween are separate, so the measured clip lengths keep the swipe and the press and release in
 * step.
 */
#include "game/kit/finger_hints/moving_gestures.h"

#include "engine/tween/tweens.h"
#include "game/kit/finger_hints/finger_utils.h"

using namespace engine;

namespace QEL_Tutorials {
namespace {

Directions MainDirection(Spot from, Spot to) {
  // The longer axis wins: from (0, 0) to (3, -4) the 4 beats the 3 and the answer is `Down`. A tie
  // goes to the horizontal, and two equal points give `Right`.
  if (std::abs(to.y - from.y) > std::abs(to.x - from.x)) return from.y > to.y ? Directions::Down : Directions::Up;
  return from.x > to.x ? Directions::Left : Directions::Right;
}

std::vector<Vec3> PathThrough(const std::vector<Spot>& spots) {
  // An empty path must not get through, since the gestures take its `front()` when they create
  // their tweens.
  if (spots.empty()) throw std::invalid_argument("a drag needs at least one point");
  return {spots.begin(), spots.end()};
}

}  // namespace

Swipe::Swipe(Spot start, Spot end) : _start(start), _end(end), _direction(MainDirection(start, end)) {}

void Swipe::Pause() {
  TutorialPrimitiveBase::Pause();
  HoldTiming();
}

void Swipe::DefineAnimation() {
  // Either the clip moves the hand, or the tween does.
  _finger->SetAnimation(fmt::format("Swipe_{}{}", EnumName(_direction), _end ? "_Stationary" : ""), "", true);
}

Tween Swipe::CreateTweens() {
  const float seconds = FingerUtils::Lengths().SWIPE_ANIM_LEENGTH;
  PutHandAt(_start);
  return WithParams(_end ? MoveTo(_finger->GetObject(), Vec3(_end->x, _end->y, _end->z), seconds) : Wait(seconds));
}

Drag::Drag(const std::vector<Spot>& positions, float duration, PathType type)
    : _dragPositions(PathThrough(positions)), _type(type) {
  _duration = duration;
}

void Drag::DefineAnimation() { _finger->SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true); }

Tween Drag::CreateTweens() {
  PutHandAt(_dragPositions.front());
  return WithParams(MoveAlong(_finger->GetObject(), _dragPositions, _duration, _type));
}

DragNDrop::DragNDrop(const std::vector<Spot>& points, float duration, PathType type)
    : _wayPoints(PathThrough(points)), _type(type) {
  _duration = duration;
}

void DragNDrop::Pause() {
  TutorialPrimitiveBase::Pause();
  HoldTiming();
}

void DragNDrop::DefineAnimation() {
  // The press plays during the sequence's first wait, and the held pose follows for the way along
  // the path.
  _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle);
}

Tween DragNDrop::CreateTweens() {
  const FingerUtils::AnimationLengths& lengths = FingerUtils::Lengths();
  PutHandAt(_wayPoints.front());
  return WithLoops(Sequence(_finger)
                       .Append(Wait(lengths.TAP_DOWN_ANIM_LENGTH).OnStart(Running(_onStartCallbacks)))
                       .Append(Carry())
                       .Append(Wait(lengths.TAP_UP_ANIM_LENGTH)))
      .OnUpdate(Running(_onUpdateCallbacks))
      .OnPause(Running(_onPauseCallbacks));
}

Tween DragNDrop::Carry() {
  // The release starts when the path has been completed, and the sequence's closing wait gives
  // `Tap_Up` the time to play out.
  const auto letGo = [this] { _finger->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle); };
  return MoveAlong(_finger->GetObject(), _wayPoints, _duration, _type)
      .SetSpeedBased(_speedBased)
      .SetEase(_ease)
      .OnStart(Running(_onStartCallbacks))
      .OnWaypoint({ThisPlaying(), [this] { StartCallbacks(_onWaypointChangeCallbacks); }})
      .OnComplete({ThisPlaying(), letGo});
}

}  // namespace QEL_Tutorials
