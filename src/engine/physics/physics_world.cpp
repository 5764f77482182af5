/*
 * Runs the physics step over the registered colliders and bodies. Step collects the running bodies
 * and the colliders that take part, moves the bodies, finds trigger overlaps at the new places and
 * then reports contacts. Between steps, ShowBodies places the objects for game code or for
 * drawing. The solver lives only as long as a dynamic body is running.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/stable_sort.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

int Generation(const Object& object) { return object.Parent() ? 1 + Generation(*object.Parent()) : 0; }

bool IsDynamic(const Rigidbody* body) { return body->Type() == BodyType::Dynamic; }

}  // namespace

// Defined here, where Simulation is a complete type, as the `unique_ptr` to it requires.
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  // A serial is given once, so a collider that is added again keeps its number.
  if (collider._serial == 0) collider._serial = ++_lastSerial;
  _colliders.Add(collider);
}

void PhysicsWorld::Refilter(const Collider* one, const Collider* other) {
  // With no solver there is nothing to refilter.
  if (_simulation) _simulation->Refilter(one, other);
}

void PhysicsWorld::RefilterLayers(int one, int other) {
  if (_simulation) _simulation->RefilterLayers(one, other);
}

void PhysicsWorld::Step() {
  const std::vector<Rigidbody*> bodies = RunningBodies();
  bool hasTriggers = false;
  _colliders.ForEach([&](const Collider& collider) { hasTriggers = hasTriggers || collider.IsTrigger(); });
  // Without triggers or a dynamic body no contact can arise, so the walk over the colliders is
  // spared.
  const bool canTouch = hasTriggers || std::ranges::any_of(bodies, IsDynamic);
  const std::vector<Participant> participants = canTouch ? Participants() : std::vector<Participant>();

  Move(bodies, participants);
  if (hasTriggers) _contacts.FindOverlaps(participants);
  // Reporting waits until the bodies have moved and the overlaps are known, so listeners see a
  // finished step.
  _contacts.Report();
  // What the listeners have moved has jumped there.
  for (Rigidbody* body : bodies) body->_pose.TakeChanges(body->GetObject());
}

void PhysicsWorld::Move(const std::vector<Rigidbody*>& bodies, const std::vector<Participant>& participants) {
  for (Rigidbody* body : bodies) body->_pose.BeginStep(body->GetObject());
  if (std::ranges::any_of(bodies, IsDynamic)) {
    if (!_simulation) _simulation = Simulation::Create();
    _simulation->Step(bodies, participants, _contacts);
  } else {
    _simulation.reset();
  }
  for (Rigidbody* body : bodies) {
    // This clears the destination that StepVelocity reads, so it must come after the solver's
    // step.
    if (!IsDynamic(body)) body->FinishKinematicStep();
    body->_pose.Show(body->GetObject(), 1, !IsDynamic(body));
  }
}

void PhysicsWorld::ShowBodies(float fraction) {
  const std::vector<Rigidbody*> bodies = RunningBodies();
  // Changes are taken from all bodies before any is shown, since showing a parent also moves its
  // children, which could pass for a move by the game.
  for (Rigidbody* body : bodies) body->_pose.TakeChanges(body->GetObject());
  for (Rigidbody* body : bodies) body->_pose.Show(body->GetObject(), fraction, !IsDynamic(body));
}

std::vector<Rigidbody*> PhysicsWorld::RunningBodies() {
  std::vector<Rigidbody*> bodies;
  _bodies.ForEach([&](Rigidbody& body) {
    if (body.IsActiveAndEnabled()) bodies.push_back(&body);
  });
  // Roots have generation 0, their children 1, so a parent is placed before the bodies beneath it.
  StableSort(bodies, [](const Rigidbody* body) { return Generation(body->GetObject()); });
  return bodies;
}

std::vector<Participant> PhysicsWorld::Participants() {
  // `Collider::Body` would give the same, at several times the cost for a track with hundreds of colliders.
  std::unordered_map<const Object*, Rigidbody*> bodyOn;
  // Switched-off bodies are included on purpose: a collider belongs to the nearest body at or
  // above it, and sits out when that body is off, rather than passing to one further up. A
  // collider with no body takes part alone.
  _bodies.ForEach([&](Rigidbody& body) { bodyOn.emplace(&body.GetObject(), &body); });

  std::vector<Participant> participants;
  _colliders.ForEach([&](Collider& collider) {
    Rigidbody* body = nullptr;
    for (const Object* object = &collider.GetObject(); object && !body; object = object->Parent().Get()) {
      if (const auto found = bodyOn.find(object); found != bodyOn.end()) body = found->second;
    }
    if (!body || body->IsActiveAndEnabled()) participants.push_back({&collider, body});
  });
  return participants;
}

}  // namespace engine
