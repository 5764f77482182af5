#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/keyed_property.h"
#include "engine/render/picture.h"

namespace engine {

/// Plays the `objects` of clips on an object and those below it. It touches a property only when its keyed value
/// changes, so between clips the game may set it as it likes.
class ObjectPoser {
 public:
  /// Finds what the clip moves, and answers each channel's place in the pose. Throws a `ContentError` for a channel
  /// that has nothing to move.
  std::span<const int> Bind(Object& root, const Asset<Clip>& clip);
  /// Moves the objects to the pose of the player, all of whose clips have been bound.
  void Show(Object& root, const ClipPlayer& player);
  /// Whether a clip that was bound moves any object.
  bool IsUsed() const { return !_bindings.empty(); }

 private:
  struct Binding {
    Ref<Object> object;
    Property property;
    std::string written;
    KeyedProperty keyed;
    PoseValue shown;
  };

  int PlaceOf(Object& root, const Channel& channel);

  std::vector<Binding> _bindings;
  std::map<Asset<Clip>, std::vector<int>> _places;
  std::vector<Asset<Picture>> _pictures;  // keeps the keyed ones loaded
  std::vector<PoseValue> _pose;
};

}  // namespace engine
