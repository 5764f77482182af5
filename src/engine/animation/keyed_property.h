#pragma once

#include <functional>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace engine {

/// One property of an object, or field of its components, as a channel moves it.
struct KeyedProperty {
  /// The value that leaves it as it was found.
  PoseValue rest;
  /// Changes it from what one value made of it to what another does. Does nothing once its target is gone.
  std::function<void(const PoseValue& from, const PoseValue& to)> change;

  /// Throws when the object has no such thing.
  static KeyedProperty Of(Object& object, const Channel& channel);
};

}  // namespace engine
