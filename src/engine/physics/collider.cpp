/*
 * Works out where a collider lies in the world, and answers overlap and ignore questions. The
 * local shape is built on first use; its mapped pieces and bounds are kept with the map that made
 * them, and are rebuilt once the object's map differs or Reshape has cleared them. Enabling and
 * disabling only enter the collider in the physics world and take it out, so the geometry can be
 * asked for at any time.
 */
#include "engine/physics/collider.h"

#include "engine/core/global.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

/// A map that shrinks areas by more than this has flattened the object.
constexpr float kLeastAreaScale = 1e-8f;

}  // namespace

void Collider::Describe(Fields& fields) {
  fields.Optional("offset", _offset);
  fields.Optional("trigger", _trigger);
  fields.Optional("tappable", _tappable);
  fields.Optional("friction", _friction);
  fields.Optional("bounciness", _bounciness);
  fields.Optional("density", _density);
  fields.Action("SetEnabled", this, &Collider::SetEnabled);
}

Ref<Rigidbody> Collider::Body() const { return GetObject().GetInParent<Rigidbody>(); }

void Collider::Ignore(Collider& other, bool ignore) {
  // Both colliders store the pair, so Ignores gives the same answer from either side. Erasing
  // first drops references to destroyed colliders and keeps a repeated call from adding a second
  // entry.
  for (const auto& [one, two] : {std::pair(this, &other), {&other, this}}) {
    std::erase_if(one->_ignored, [two](const Ref<Collider>& each) { return !each || each == two; });
    if (ignore) one->_ignored.emplace_back(two);
  }
  Global<PhysicsWorld>().Refilter(this, &other);
}

bool Collider::Ignores(const Collider& other) const {
  return Physics::AreLayersIgnored(GetObject().Layer(), other.GetObject().Layer()) ||
         std::ranges::any_of(_ignored, [&](const Ref<Collider>& each) { return each == &other; });
}

bool Collider::Overlaps(const Convex& shape) const {
  const Rect bounds = shape.Bounds();
  const Rect& own = Bounds();
  // Bounds that merely touch count as near, so this quick test does not rule out a contact that
  // the exact one would find.
  const bool near = own.min.x <= bounds.max.x && bounds.min.x <= own.max.x &&  //
                    own.min.y <= bounds.max.y && bounds.min.y <= own.max.y;
  return near && std::ranges::any_of(Pieces(), [&](const Convex& piece) { return piece.Overlaps(shape); });
}

bool Collider::Overlaps(const Collider& other) const {
  // Only the pieces near the other collider get past its bounds, so the one of many pieces goes outside.
  if (Pieces().size() < other.Pieces().size()) return other.Overlaps(*this);
  return std::ranges::any_of(Pieces(), [&](const Convex& piece) { return other.Overlaps(piece); });
}

std::vector<Convex> Collider::PiecesUnder(const Affine& map) const {
  std::vector<Convex> pieces;
  // A scale of 0.00005 on both axes gives a determinant of 2.5e-9, and so no pieces at all.
  if (std::abs(map.Determinant()) < kLeastAreaScale) return pieces;
  if (!_shape) _shape = Shape();
  // The offset is applied inside the object's space, so it turns and scales with the object.
  const Affine shifted = map * Affine{.origin = _offset};
  for (const Convex& piece : *_shape) {
    Convex mapped = piece.Mapped(shifted);
    // One bad point or radius drops its own piece; the others stay.
    const bool sound = IsSound(mapped.radius) && std::ranges::all_of(mapped.points, [](Vec2 p) { return IsSound(p); });
    if (sound) pieces.push_back(std::move(mapped));
  }
  return pieces;
}

const Collider::Placement& Collider::Placed() const {
  const Affine& map = GetObject().ToWorld();
  // References to the pieces and bounds last only until a rebuild or a Reshape, so they must not
  // be held across a move.
  if (_placement && _placement->map == map) return *_placement;
  Placement& placement = _placement.emplace(Placement{map, PiecesUnder(map)});
  // Without pieces the bounds shrink to the object's origin. Otherwise they start from the first
  // piece, so that the origin is not drawn in.
  placement.bounds = placement.pieces.empty() ? Rect{map.origin, map.origin} : placement.pieces[0].Bounds();
  for (const Convex& piece : placement.pieces) placement.bounds = placement.bounds.Joined(piece.Bounds());
  return placement;
}

void Collider::OnEnable() { Global<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { Global<PhysicsWorld>().Remove(*this); }

}  // namespace engine
