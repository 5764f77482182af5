/*
 * Moves an object along a route by distance travelled. Follow joins a route and stores the gap
 * between object and track as an offset; Update shrinks that offset while Advance walks from knot
 * to knot, then Face turns the object by the way it really went. Listeners are called in the
 * middle of that walk and may stop or redirect it, so the state is settled before they run.
 */
#include "engine/physics/path_follower.h"

#include <cmath>

namespace engine {
namespace {

// Serves as a distance, as the least length of a route worth following, and in Face as a ratio of
// sideways to upright travel.
constexpr float kSamePlace = 1e-3f;

}  // namespace

void FollowStyle::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("loop", loop);
  fields.Optional("backwards", backwards);
  fields.Optional("flip", flip);
  fields.Optional("lookForward", lookForward);
  fields.Optional("lean", lean);
  fields.Optional("turnSmoothing", turnSmoothing);
}

void PathFollower::Describe(Fields& fields) {
  fields.Optional("path", _path);
  _style.Describe(fields);
  fields.Optional("onWaypoint", _onWaypoint);
  fields.Optional("onEnd", _onEnd);
  fields.Action("Stop", this, &PathFollower::Stop);
}

void PathFollower::Follow(Ref<WaypointPath> path, const FollowStyle& style) {
  const Vec2 place = GetObject().Position();
  const bool changesLane = _following && glm::distance(place, _lastPlace) < kSamePlace;
  // Read before `_route` is replaced, since progress is measured against the old length.
  const float progress = Progress();

  _route = path->InWorld(style.loop == PathLoop::Loop);
  _path = path;
  _style = style;
  _backwards = style.backwards;
  _following = _route.Length() > kSamePlace;
  // A change of lanes joins the new one beside the same progress, never on a nearer stretch past a bend.
  _distance = changesLane ? _route.NearestFrom(Vec3(place, 0), progress * _route.Length())
                          : _route.Nearest(Vec3(place, 0), 0, _route.Length());
  _offset = place - Vec2(_route.PlaceAt(_distance));
  _lastPlace = place;
}

void PathFollower::Start() {
  // A route that already has a length came from an earlier Follow call, which must not be
  // overridden by the path from content.
  if (_path && _route.Length() == 0) Follow(_path, _style);
}

void PathFollower::Update() {
  if (!_path) Stop();
  float way = _style.speed * Time::Delta();
  if (!_following || way <= 0) return;
  const Vec2 from = GetObject().Position();
  _offset = MoveTowards(_offset, Vec2(0), way);
  while (_following && way > 0) way = Advance(way);
  Face(GetObject().Position() - from);
}

float PathFollower::Advance(float way) {
  const std::vector<float>& knots = _route.Knots();
  const auto last = static_cast<int>(knots.size()) - 1;
  // The next knot strictly beyond the current distance. With knots 0, 2, 5 and distance 2, going
  // forwards gives index 2 and going backwards index 0. At either end the index is clamped, which
  // makes the gap 0.
  const auto ahead = _backwards ? std::ranges::lower_bound(knots, _distance) - knots.begin() - 1
                                : std::ranges::upper_bound(knots, _distance) - knots.begin();
  const int next = std::clamp(static_cast<int>(ahead), 0, last);
  const float gap = std::abs(knots[next] - _distance);
  _distance = way < gap ? MoveTowards(_distance, knots[next], way) : knots[next];
  _lastPlace = Vec2(_route.PlaceAt(_distance)) + _offset;
  GetObject().SetPosition(_lastPlace);
  if (way < gap) return 0;

  // Listeners may stop it or send it elsewhere, so all is settled before they are called.
  const bool atEnd = next == (_backwards ? 0 : last);
  if (atEnd) TurnAround();
  // The modulo maps the closing knot of a loop to its first point: knot 4 of a 4-point path is
  // raised as 0.
  if (gap > 0) _onWaypoint.Raise(next % _path->PointCount());
  if (atEnd) _onEnd.Raise();
  // With no gap nothing was travelled, so the rest of the way is dropped; otherwise Update's loop
  // might not end.
  return gap > 0 ? way - gap : 0;
}

void PathFollower::TurnAround() {
  if (_style.loop == PathLoop::Once) return Stop();
  if (_style.loop == PathLoop::PingPong) {
    _backwards = !_backwards;
    return;
  }
  _distance = _backwards ? _route.Length() : 0;
}

float PathFollower::Lean(Vec2 way) const {
  const float slope = AngleOf(way.x < 0 ? -way : way);
  // The cap keeps the divisor below at 1 or more. With a lean of 30, a slope of 60 gives 30 * 30 /
  // 60 = 15 degrees, and an upright way gives 0.
  const float most = std::min(_style.lean, 89.f);
  if (std::abs(slope) <= most) return slope;
  return std::copysign(most * (90 - std::abs(slope)) / (90 - most), slope);
}

void PathFollower::Face(Vec2 way) {
  Object& object = GetObject();
  if (_style.flip && way.x * object.Scale().x < -std::abs(way.y) * kSamePlace) {
    object.SetLocalScale(object.LocalScale() * Vec2(-1, 1));
    // Negating the angle keeps the nose on course through the mirroring: a nose at 80 degrees ends
    // up at 100, not at 260.
    if (_style.lookForward) object.SetRotation(-object.Rotation());
  }
  if (!(_style.lookForward || _style.lean > 0) || way == Vec2(0)) return;
  const float heading = _style.lookForward ? AngleOf(object.Scale().x < 0 ? -way : way) : Lean(way);
  // Exponential easing, so the turn hardly depends on the frame rate: smoothing 10 over 0.02
  // seconds covers about 18% of what is left.
  const float share = _style.turnSmoothing > 0 ? 1 - std::exp(-_style.turnSmoothing * Time::Delta()) : 1;
  object.SetRotation(DeltaAngle(0, object.Rotation() + DeltaAngle(object.Rotation(), heading) * share));
}

}  // namespace engine
