#pragma once

#include <memory>
#include <span>

#include "engine/physics/contacts.h"

namespace engine {

/// The solver's copy of the bodies and solid colliders.
class Simulation {
 public:
  static std::unique_ptr<Simulation> Create();
  virtual ~Simulation() = default;

  /// Brings the copy up to date, takes one step, hands the dynamic bodies their results and notes what has touched.
  virtual void Step(std::span<Rigidbody* const> bodies, std::span<const Participant> participants,
                    Contacts& contacts) = 0;
  /// Has pairs asked again at the next step whether they are ignored: those between the two colliders, with one those
  /// that it is in, and with none all.
  virtual void Refilter(const Collider* one, const Collider* other) = 0;
  /// The same for the pairs between a collider of one layer and one of the other.
  virtual void RefilterLayers(int one, int other) = 0;

 private:
  class Solver;
};

}  // namespace engine
