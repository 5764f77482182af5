#pragma once

#include "engine/physics/waypoint_path.h"
#include "engine/scene/action_list.h"

namespace engine {

/// What a follower does at the end of its path.
enum class PathLoop {
  Once,
  /// Goes on from the last point to the first, and round again.
  Loop,
  PingPong,
};

struct FollowStyle {
  /// World units a second.
  float speed = 1;
  PathLoop loop = PathLoop::Once;
  bool backwards = false;
  /// Mirrors the object, which is taken to face right, while it travels left.
  bool flip = false;
  /// Turns it the way it travels.
  bool lookForward = false;
  /// Tilts it with the slope of its way, by up to this many degrees, and never turns it round: for a thing that looks
  /// alike from either side. Steeper ways read as running into the distance, so it comes back to level as the way
  /// turns upright. 0 keeps it level.
  float lean = 0;
  /// How quickly it turns; 0 is at once.
  float turnSmoothing = 10;

  void Describe(Fields& fields);
};

/// Carries its object along a `WaypointPath`. With a `path` in content it sets off when it starts.
class PathFollower final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Joins the path where that is nearest, gliding over from where the object is, and follows it.
  /// Coming from another path it keeps its progress, so that it changes lanes even where the track crosses itself.
  void Follow(Ref<WaypointPath> path, const FollowStyle& style);
  /// Throws when there is no such path.
  void Follow(std::string_view path, const FollowStyle& style) { Follow(WaypointPath::Named(path), style); }
  void Stop() { _following = false; }
  /// How much of the path lies between its start and the object, 0 to 1.
  float Progress() const { return InverseLerp(0, _route.Length(), _distance); }

  /// Raised with the index of each point that it passes.
  ActionList<int>& OnWaypoint() { return _onWaypoint; }
  /// Raised each time it reaches the end.
  ActionList<>& OnEnd() { return _onEnd; }

 private:
  void Start() override;
  void Update() override;

  /// Goes as far as the next point at most, and answers how much of the way is left.
  float Advance(float way);
  void TurnAround();
  void Face(Vec2 way);
  /// The tilt for `lean` along that way.
  float Lean(Vec2 way) const;

  Ref<WaypointPath> _path;
  FollowStyle _style;
  ActionList<int> _onWaypoint;
  ActionList<> _onEnd;

  Route _route;
  bool _following = false;
  bool _backwards = false;
  float _distance = 0;
  /// How far off the path it still is.
  Vec2 _offset{0};
  Vec2 _lastPlace{0};
};

}  // namespace engine
