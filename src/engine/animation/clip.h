#pragma once

#include <string>
#include <vector>

#include "engine/animation/rig_layout.h"
#include "engine/tween/curve.h"

namespace engine {

/// What a clip can change. Bones have the first six, and slots those from `Red` to `Attachment`.
enum class Property {
  // clang-format off
  X, Y, Rotation, Scale, ScaleX, ScaleY,
  Red, Green, Blue, Opacity, Alpha, Order, Attachment,
  Depth, TiltX, TiltY, Active, Picture, Field,
  // clang-format on
};

/// A key of a channel that changes in steps.
struct StepKey {
  float time = 0;
  Data value;
};

/// One value of a pose: a number, or else the step that holds, which is none while no clip keys it.
struct PoseValue {
  float number = 0;
  const StepKey* step = nullptr;
};

/// The keys of one property of one bone, slot or object.
struct Channel {
  enum class Subject { Bone, Slot, Object };

  Subject subject = Subject::Bone;
  Data target;  ///< the name or path, as written
  Data name;    ///< the property, as written
  Property property = Property::X;
  Curve curve;
  std::vector<StepKey> steps;
  float lag = 0;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

/// Keyframes for bones, slots and objects. Skeletons, animators and timelines all play these.
struct Clip {
  std::string name;
  /// The time that its keys span; they are played `speed` times as fast.
  float span = 0;
  float speed = 1;
  /// Whether an animator plays it round and round, unless its state says otherwise.
  bool loop = false;
  std::vector<Channel> channels;
  std::vector<ClipEvent> events;  ///< by time

  /// Lays what is written over what it holds already. `alias` and `base` are the caller's business.
  void Read(const Data& data);
  /// Adds the channels of one bone, slot or object, and lengthens it to their last key.
  void ReadChannels(Channel::Subject subject, const Data& target, const Data& written);
  void AddEvent(ClipEvent event);

  /// Its length in seconds.
  float Length() const { return span / speed; }
  /// Sets `value` to the channel's, so many seconds into the clip.
  void Sample(const Channel& channel, float time, PoseValue& value) const;
};

}  // namespace engine
