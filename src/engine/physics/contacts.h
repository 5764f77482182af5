#pragma once

#include <map>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// A collider that takes part in a physics step, with its body if it has one.
struct Participant {
  Collider* collider;
  Rigidbody* body;
};

/// Remembers what touches what from step to step, and tells the `ContactListener`s of the changes.
class Contacts {
 public:
  /// Notes a contact of this step.
  void Add(Collider& one, Collider& other);
  /// Notes every overlap with a trigger. These need no solver, and so work however their objects are moved.
  void FindOverlaps(std::span<const Participant> participants);
  /// Reports what has ended, then what has begun or goes on; each in the order of the colliders' first appearance.
  void Report();

 private:
  enum class Moment { Enter, Stay, Exit };

  struct Key {
    int first;
    int second;
    bool trigger;

    auto operator<=>(const Key&) const = default;
  };
  struct Pair {
    Ref<Collider> first;
    Ref<Collider> second;
  };

  static void Tell(const Key& key, const Pair& pair, Moment moment);
  static const Listeners<ContactListener>& HearersOf(Collider& collider);
  static bool IsMobile(const Participant& participant);

  std::map<Key, Pair> _found;
  std::map<Key, Pair> _reported;
};

}  // namespace engine
