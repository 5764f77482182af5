#pragma once

#include <memory>
#include <vector>

#include "engine/core/roster.h"
#include "engine/physics/contacts.h"

namespace engine {

class Simulation;

/// All colliders and bodies, and the physics step. Game code uses the components and `Physics`.
///
/// The components hold all the state. The solver is brought up to date with them before each step and exists only while
/// there is a dynamic body, so the game never calls into it and a scene of tap colliders pays nothing for it.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider) { _colliders.Remove(collider); }
  void Add(Rigidbody& body) { _bodies.Add(body); }
  /// Those that are switched on.
  Roster<Collider>& Colliders() { return _colliders; }
  /// To be called when the rules of who ignores whom have changed: between two colliders, for all that one meets, or
  /// with none for all.
  void Refilter(const Collider* one = nullptr, const Collider* other = nullptr);
  /// The same for the pairs between two layers.
  void RefilterLayers(int one, int other);

  /// Before a frame's steps: puts the bodies' objects where the last step left them.
  void BeginSteps() { ShowBodies(1); }
  void Step();
  /// After a frame's steps: puts them where they are to be seen.
  void EndSteps() { ShowBodies(Time::FixedStepFraction()); }

 private:
  /// Those that are switched on, parents before their children.
  std::vector<Rigidbody*> RunningBodies();
  std::vector<Participant> Participants();
  void ShowBodies(float fraction);
  void Move(const std::vector<Rigidbody*>& bodies, const std::vector<Participant>& participants);

  Roster<Collider> _colliders;
  Roster<Rigidbody> _bodies;
  int _lastSerial = 0;
  Contacts _contacts;
  std::unique_ptr<Simulation> _simulation;
};

}  // namespace engine
