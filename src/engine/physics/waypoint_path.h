#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/route.h"

namespace engine {

/// A way for `PathFollower`s, known by its object's name. Its points are in that object's space.
class WaypointPath final : public Component {
 public:
  /// Throws when the open scenes have no path of that name.
  static Ref<WaypointPath> Named(std::string_view name);

  void Describe(Fields& fields) override;

  int PointCount() const { return static_cast<int>(_points.size()); }
  /// The way through the world, as the object stands now. A closed one goes on from the last point to the first.
  Route InWorld(bool closed) const;

 private:
  void Validate() const override;

  std::vector<Vec2> _points;
  PathType _type = PathType::CatmullRom;
};

}  // namespace engine
