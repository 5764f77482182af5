/*
 * Moves an object along a route through given points. `Begin` builds the route from where the
 * object stands and returns its length, so it must run before `Show`, which turns progress into a
 * distance, places the object and reports the waypoints it passes. Flat paths use the same motion
 * with zero depths and leave the object's depth alone.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/running_tween.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

class PathMotion final : public TweenMotion {
 public:
  PathMotion(Ref<Object> object, std::vector<Vec3> points, PathType type, bool withDepth)
      : _object(object), _points(std::move(points)), _type(type), _withDepth(withDepth) {}

  float Begin(bool relative) override {
    const Vec3 start(_object->Position(), _withDepth ? _object->Depth() : 0);
    std::vector<Vec3> knots;
    knots.reserve(_points.size() + 1);
    for (const Vec3& point : _points) knots.push_back(relative ? start + point : point);
    // A first point within 0.0001 of the object serves as the start itself; otherwise the object's
    // own place is put in front.
    const bool startsOnPath = !knots.empty() && glm::distance(knots.front(), start) < kSamePlace;
    if (!startsOnPath) knots.insert(knots.begin(), start);

    _route = Route(knots, _type);
    // Drops the entry of an added start, so that index 0 is the caller's first point.
    _waypoints.assign(_route.Knots().begin() + (startsOnPath ? 0 : 1), _route.Knots().end());
    return _route.Length();
  }

  void Show(const RunningTween& tween, Moment moment) override {
    const float distance = Clamp01(moment.progress) * _route.Length();
    // Each increment shifts the route by its whole displacement: from x = 0 to 10, a distance of 3
    // after 2 increments lands at x = 23.
    const Vec3 lap = _route.PlaceAt(_route.Length()) - _route.PlaceAt(0);
    const Vec3 place = _route.PlaceAt(distance) + lap * static_cast<float>(moment.increments);
    _object->SetPosition(Vec2(place));
    if (_withDepth) _object->SetDepth(place.z);

    // The loops below call this once for each waypoint crossed, even if one frame crosses several.
    // A quiet moment moves the index without a callback, and the tween is asked anew each time
    // because a callback may have ended it.
    const auto reach = [&](int index) {
      _reached = index;
      if (!moment.quiet && tween.IsActive()) Guarded("A tween's callback", [&] { tween.settings.onWaypoint(index); });
    };
    while (_reached + 1 < std::ssize(_waypoints) && _waypoints[_reached + 1] <= distance) reach(_reached + 1);
    while (_reached > 0 && _waypoints[_reached - 1] >= distance && _waypoints[_reached] > distance) reach(_reached - 1);
  }

  // -1 stands before the first waypoint, so a waypoint at distance 0 is reported again.
  void Rewind() override { _reached = -1; }

 private:
  static constexpr float kSamePlace = 1e-4f;

  Ref<Object> _object;
  std::vector<Vec3> _points;
  PathType _type;
  bool _withDepth;
  Route _route;
  std::vector<float> _waypoints;  // how far along each of the points lies
  int _reached = -1;
};

}  // namespace

Tween MoveAlong(Ref<Object> object, const std::vector<Vec2>& points, float seconds, PathType type) {
  std::vector<Vec3> flat;
  flat.reserve(points.size());
  for (const Vec2& point : points) flat.emplace_back(point, 0);
  return StartTween(object, std::make_unique<PathMotion>(object, std::move(flat), type, false), seconds);
}

Tween MoveAlong(Ref<Object> object, const std::vector<Vec3>& points, float seconds, PathType type) {
  return StartTween(object, std::make_unique<PathMotion>(object, points, type, true), seconds);
}

}  // namespace engine
