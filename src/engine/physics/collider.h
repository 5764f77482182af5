#pragma once

#include <optional>
#include <vector>

#include "engine/physics/convex.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace engine {

class ContactListener;
class Rigidbody;

/// A shape that can be tapped, found by queries, and touched by other colliders. It follows its object's pose, scale
/// and mirroring, and is nowhere while that is scaled to nothing. The shapes are in colliders.h.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;

  /// A trigger reports what overlaps it and pushes nothing.
  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger) { _trigger = trigger; }
  /// Whether fingers notice it. One that is only there for the physics should not hide what lies behind it.
  bool IsTappable() const { return _tappable; }
  /// Where the shape sits in its object.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { Reshape(_offset, offset); }

  float Friction() const { return _friction; }
  /// The share of its speed that a body keeps in a bounce.
  float Bounciness() const { return _bounciness; }
  /// Mass for each square unit.
  float Density() const { return _density; }

  /// The body that it belongs to: the nearest on its object or above.
  Ref<Rigidbody> Body() const;

  /// Makes the two pass through each other without a report, for as long as both exist; or lets them meet again.
  void Ignore(Collider& other, bool ignore = true);
  /// Whether the two ignore each other, as a pair or by their layers.
  bool Ignores(const Collider& other) const;

  // Where it is in the world at this moment, even while it is switched off.

  const Rect& Bounds() const { return Placed().bounds; }
  const std::vector<Convex>& Pieces() const { return Placed().pieces; }
  bool Contains(Vec2 point) const { return Overlaps(Convex::Circle(point, 0)); }
  bool Overlaps(const Convex& shape) const;
  bool Overlaps(const Collider& other) const;

 protected:
  /// Sets a field that the shape depends on.
  template <class T>
  void Reshape(T& field, T value) {
    field = std::move(value);
    _shape.reset();
    _placement.reset();
    ++_revision;
  }

 private:
  friend class Contacts;
  friend class PhysicsWorld;
  friend class Simulation;

  struct Placement {
    Affine map;
    std::vector<Convex> pieces;
    Rect bounds;
  };

  /// The shape in the object's own space, before the offset.
  virtual std::vector<Convex> Shape() const = 0;
  /// The shape under a map of the object's space.
  std::vector<Convex> PiecesUnder(const Affine& map) const;
  const Placement& Placed() const;

  void OnEnable() override;
  void OnDisable() override;

  Vec2 _offset{0};
  bool _trigger = false;
  bool _tappable = true;
  float _friction = 0.4f;
  float _bounciness = 0;
  float _density = 1;

  std::vector<Ref<Collider>> _ignored;
  mutable std::optional<std::vector<Convex>> _shape;
  mutable std::optional<Placement> _placement;
  int _revision = 0;

  /// Counts colliders in the order of their first appearance, which is the order of all reports.
  int _serial = 0;
  /// Where its first physics step found it, until it has moved from there.
  std::optional<Affine> _firstPose;
  bool _hasMoved = false;

  /// Who hears of its contacts, as last gathered. It holds until its object, or its body or the body's object,
  /// changes: a contact that goes on reports every step, and a rider meets many things at once.
  struct Hearers {
    Listeners<ContactListener> listeners;
    OwnerId body;
    std::optional<uint64_t> gathered;  ///< the hierarchy's count of changes then
  };
  Hearers _hearers;
};

}  // namespace engine
