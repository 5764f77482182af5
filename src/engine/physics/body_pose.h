#pragma once

#include "engine/scene/object.h"

namespace engine {

struct Pose {
  Vec2 position{0};
  float rotation = 0;

  static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }
  bool operator==(const Pose&) const = default;
};

/// Keeps a body's pose and its object's in step. Frames fall between physics steps, so for a frame the object is shown
/// part of the way from one step's pose to the next; yet wherever the game puts the object, the body goes too.
class BodyPose {
 public:
  /// Where the last step left the body.
  const Pose& Stepped() const { return _stepped; }
  /// The same, but with each coordinate that the game has changed on the object since.
  Pose Actual(const Object& object) const;

  /// Takes the object's whole pose.
  void Reset(const Object& object);
  /// Takes the coordinates that the game has changed, as a jump.
  void TakeChanges(const Object& object);
  /// Takes them as the beginning of this step's motion, to be shown smoothly unless it is a leap.
  void BeginStep(const Object& object);
  void EndStep(const Pose& pose) { _stepped = pose; }

  /// Puts the object a fraction of the way through the last step. One that is `carried` goes with its parent for as
  /// long as it makes no move of its own.
  void Show(Object& object, float fraction, bool carried);

 private:
  Pose _before;
  Pose _stepped;
  Pose _shown;
  /// The object's pose as read back after `_shown` was set: the same but for rounding.
  Pose _seen;
};

}  // namespace engine
