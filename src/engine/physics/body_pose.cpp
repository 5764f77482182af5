/*
 * Keeps an object's transform and its simulated pose in agreement by comparing what the object
 * says now with what it said after the last exchange. Coordinates that differ replace the
 * simulated ones, and the rest are kept. BeginStep and EndStep set the two ends of a step's
 * motion, and Show blends between them.
 */
#include "engine/physics/body_pose.h"

#include "engine/physics/convex.h"

namespace engine {
namespace {

/// A new parent shifts a pose by this much through rounding alone.
constexpr float kRounding = 1e-4f;
constexpr float kLongestSmoothMove = 1;

/// `now` if it is no longer what was `seen`, else `kept`.
float Changed(float now, float seen, float kept) {
  // The negated test lets a sound value replace a `seen` that is NaN. With `seen` at 2, a `now` of
  // 2.00005 yields `kept`, and 2.5 yields itself.
  return IsSound(now) && !(std::abs(now - seen) <= kRounding) ? now : kept;
}

Pose Changed(const Pose& now, const Pose& seen, const Pose& kept) {
  return {{Changed(now.position.x, seen.position.x, kept.position.x),
           Changed(now.position.y, seen.position.y, kept.position.y)},
          Changed(now.rotation, seen.rotation, kept.rotation)};
}

}  // namespace

Pose BodyPose::Actual(const Object& object) const { return Changed(Pose::Of(object), _seen, _stepped); }

void BodyPose::Reset(const Object& object) {
  _seen = Pose::Of(object);
  if (IsSound(_seen.position) && IsSound(_seen.rotation)) _stepped = _seen;
  _before = _shown = _stepped;
}

void BodyPose::TakeChanges(const Object& object) {
  const Pose now = Pose::Of(object);
  // While nothing counts as changed, `_seen` stays as it is, so tiny moves add up until they pass
  // the tolerance.
  if (Changed(now, _seen, _seen) == _seen) return;
  // All three poses jump together, so Show does not blend across the change.
  for (Pose* pose : {&_before, &_stepped, &_shown}) *pose = Changed(now, _seen, *pose);
  _seen = now;
}

void BodyPose::BeginStep(const Object& object) {
  // Copied first, because TakeChanges overwrites `_before` as well.
  const Pose before = _stepped;
  TakeChanges(object);
  _before = glm::distance(before.position, _stepped.position) < kLongestSmoothMove ? before : _stepped;
}

void BodyPose::Show(Object& object, float fraction, bool carried) {
  Pose pose = _stepped;
  // From x 2 to x 4 at a fraction of 0.25, this gives 4 - 2 * 0.75 = 2.5.
  pose.position -= (_stepped.position - _before.position) * (1 - fraction);
  pose.rotation -= DeltaAngle(_before.rotation, _stepped.rotation) * (1 - fraction);
  // An unchanged pose is written again only to an uncarried object that no longer stands where it
  // was seen. Writing to a carried one would undo its parent's motion.
  if (pose == _shown && (carried || Pose::Of(object) == _seen)) return;
  object.SetPosition(pose.position);
  if (pose.rotation != object.Rotation()) object.SetRotation(pose.rotation);
  _shown = pose;
  _seen = Pose::Of(object);
}

}  // namespace engine
