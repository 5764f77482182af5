/*
 * Finds a path by its object's name and turns its local points into a route through the world.
 */
#include "engine/physics/waypoint_path.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/stage.h"

namespace engine {

Ref<WaypointPath> WaypointPath::Named(std::string_view name) {
  for (const Ref<WaypointPath>& path : Stage::FindAll<WaypointPath>(Search::All)) {
    // If several objects share the name, the first one found wins.
    if (path->GetObject().Name() == name) return path;
  }
  throw std::invalid_argument(fmt::format("there is no path '{}'", name));
}

void WaypointPath::Describe(Fields& fields) {
  fields.Required("points", _points);
  fields.Optional("type", _type);
}

void WaypointPath::Validate() const {
  if (_points.size() < 2) throw std::invalid_argument("a path needs two points");
}

Route WaypointPath::InWorld(bool closed) const {
  std::vector<Vec3> knots;
  knots.reserve(_points.size());
  // Points are transformed anew at each call, so a route already handed out does not follow the
  // object.
  for (const Vec2& point : _points) knots.emplace_back(GetObject().ToWorld() * point, 0);
  return {std::move(knots), _type, closed};
}

}  // namespace engine
