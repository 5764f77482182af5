/*
 * Converts between an object's local pose and its pose in the world. The local setters store a
 * value and mark the cached world pose stale from there down; it is worked out again, parents
 * first, when next read. The world setters solve for the local value from the parent's pose, so
 * they need a parent.
 */
#include <cmath>

#include "engine/scene/object.h"

namespace engine {
namespace {

/// -1 where the scale shows things in a mirror, in which every turn goes the other way.
float Handedness(Vec2 scale) { return scale.x * scale.y < 0 ? -1 : 1; }

}  // namespace

void Object::SetLocalPosition(Vec2 position) {
  _position = position;
  MarkWorldStale();
}

void Object::SetLocalDepth(float depth) {
  _depth = depth;
  MarkWorldStale();
}

void Object::SetLocalRotation(float degrees) {
  _rotation = degrees;
  MarkWorldStale();
}

void Object::SetLocalTilt(Vec2 degrees) {
  _tilt = degrees;
  MarkWorldStale();
}

void Object::SetLocalScale(Vec2 scale) {
  _scale = scale;
  MarkWorldStale();
}

void Object::SetPosition(Vec2 position) { SetLocalPosition(_parent->ToLocal() * position); }

void Object::SetDepth(float depth) { SetLocalDepth(depth - _parent->Depth()); }

void Object::SetRotation(float degrees) {
  // Undoes the sum in RefreshWorld; the factor is 1 or -1, so multiplying by it again reverses it.
  // Under a mirrored parent at 30, a wanted 50 gives (50 - 30) * -1 = -20, and 30 + -20 * -1 is 50
  // again.
  SetLocalRotation((degrees - _parent->Rotation()) * Handedness(_parent->Scale() * TiltScale()));
}

Vec2 Object::TiltScale() const {
  // The axes swap, since a turn about x shortens y: a tilt of (60, 0) gives (1, 0.5).
  return _tilt == Vec2(0) ? Vec2(1) : Vec2(std::cos(Radians(_tilt.y)), std::cos(Radians(_tilt.x)));
}

void Object::RefreshWorld() const {
  const WorldPose above = _parent ? _parent->World() : WorldPose();
  const Vec2 tilt = TiltScale();
  Affine local = Affine::Of(_position, _rotation, _scale);
  local.x *= tilt;
  local.y *= tilt;
  _world = {.map = above.map * local,
            .depth = above.depth + _depth,
            .rotation = above.rotation + _rotation * Handedness(above.scale * tilt),
            .scale = above.scale * tilt * _scale};
  _worldIsStale = false;
}

// Refreshing an object refreshes its parents first, so a fresh one never lies below a stale one,
// and the walk may stop early.
void Object::MarkWorldStale() {
  if (_worldIsStale) return;  // then so is everything below
  _worldIsStale = true;
  for (const auto& child : _children) child->MarkWorldStale();
}

}  // namespace engine
