/*
 * Keeps a Box2D world in line with the engine's bodies and solid colliders, steps it, and hands
 * the results back. Each step stamps the copies that are still wanted, rebuilds only the fixtures
 * that have changed, and destroys the copies that went unstamped. Only then does it set mass,
 * motion, hinges and filtering, because these rely on the fixtures and bodies being current.
 * Contacts arrive by callback while the solver runs and are gathered once more afterwards.
 * Requests to refilter are merely queued between steps and are carried out just before the solver
 * runs.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include "engine/physics/fixtures.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A collider that has shifted on its body by less than this has only been rounded.
constexpr float kLeastShift = 1e-3f;
/// The solver subtracts the inertia of an off-centre mass again, and aborts if rounding leaves nothing.
constexpr float kLeastInertiaShare = 1e-3f;

b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

b2BodyType ToSolver(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// The solver keeps the fixture's collider as an integer.
Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// Adds up the shifts of both axes and the origin, so they share one tolerance: 0.0006 in the
// origin and 0.0006 in one axis make 0.0012, which counts as a change.
bool AreAlike(const Affine& a, const Affine& b) {
  return glm::distance(a.x, b.x) + glm::distance(a.y, b.y) + glm::distance(a.origin, b.origin) < kLeastShift;
}

/// Names a component in a map whose order is the same in every run.
uint64_t KeyOf(const Component& component) { return uint64_t{component.Id().slot} << 32 | component.Id().generation; }

}  // namespace

class Simulation::Solver final : public Simulation, b2ContactFilter, b2ContactListener {
 public:
  Solver() {
    const b2BodyDef still;
    // A static body at the origin, to which hinges without a connected body are fastened. It is
    // not in `_bodies`, so `DropWhatIsGone` never destroys it.
    _ground = _world.CreateBody(&still);
    _world.SetContactFilter(this);
    _world.SetContactListener(this);
  }

  void Step(std::span<Rigidbody* const> bodies, std::span<const Participant> participants,
            Contacts& contacts) override {
    ++_step;
    // Bodies come before colliders, since `UpdateShape` looks its body up with `at`, which throws
    // if there is no copy yet.
    for (Rigidbody* body : bodies) Place(CopyOf(*body, body->Type()), body->_pose.Stepped());
    for (const Participant& each : participants) {
      // A collider that has become a trigger is not stamped here, so its fixtures go in
      // `DropWhatIsGone`.
      if (!each.collider->IsTrigger()) UpdateShape(*each.collider, each.body);
    }
    // Comes before the weighing in `UpdateMotion`, as a body that loses a fixture must be weighed
    // again in this same step.
    DropWhatIsGone();
    for (Rigidbody* body : bodies) UpdateMotion(*body, _bodies.at(KeyOf(*body)));
    for (Rigidbody* body : bodies) UpdateHinge(_bodies.at(KeyOf(*body)));
    UpdateWorld();

    _contacts = &contacts;
    _world.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    // Box2D calls `BeginContact` only when a touch starts, so lasting contacts are collected here.
    // One that began in this step and still touches is added a second time.
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
      if (contact->IsTouching()) BeginContact(contact);
    }
    for (Rigidbody* body : bodies) TakeResult(*body, _bodies.at(KeyOf(*body)));
  }

  void RefilterLayers(int one, int other) override { _refilteredLayers.emplace_back(one, other); }

  void Refilter(const Collider* one, const Collider* other) override {
    if (one) {
      // Serials are queued and not pointers, so a collider that is destroyed before the next step
      // is simply not found.
      _refiltered.emplace_back(one->_serial, other ? other->_serial : 0);
    } else {
      _mustRefilterAll = true;
    }
  }

 private:
  /// The copy of a `Rigidbody`, or the static stand-in for a collider that has none.
  struct BodyCopy {
    b2Body* body = nullptr;
    Ref<HingeJoint> hinge;
    int64_t step = 0;
    // The pose that the solver's body is known to have; `Place` compares against it to notice a
    // move by the game.
    Pose pose;
    bool autoMass = false;
    bool mustWeigh = true;
  };

  struct ShapeCopy {
    // Points into `_bodies`, a map whose entries keep their address until they are erased. Null
    // until fixtures are first made.
    BodyCopy* owner = nullptr;
    std::vector<b2Fixture*> fixtures;
    int64_t step = 0;
    int revision = 0;
    int layer = 0;
    Affine onBody;
    AreaMeasure weight;
  };

  // Box2D asks this when a pair first comes close and again after a refilter, not at every step,
  // so a changed answer needs `Refilter`.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return !ColliderOf(a).Ignores(ColliderOf(b)); }

  // A bounce may begin and end within one step, so the list at the step's end is not enough.
  void BeginContact(b2Contact* contact) override {
    _contacts->Add(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
  }

  BodyCopy& CopyOf(const Component& component, BodyType type) {
    BodyCopy& copy = _bodies[KeyOf(component)];
    if (!copy.body) {
      // The default definition is static, so a dynamic or kinematic body always passes through
      // `SetType` below when it is new.
      const b2BodyDef definition;
      copy.body = _world.CreateBody(&definition);
      copy.hinge = component.Get<HingeJoint>();
    }
    if (copy.body->GetType() != ToSolver(type)) {
      copy.body->SetType(ToSolver(type));
      // Box2D works the mass out afresh when the type changes, which would discard the one set by
      // `Weigh`.
      copy.mustWeigh = _mustWake = true;
    }
    copy.step = _step;
    return copy;
  }

  void Place(BodyCopy& copy, const Pose& pose) {
    // After an undisturbed step the poses are equal and nothing is touched, so resting bodies may
    // fall asleep. An unsound pose leaves the body where it was.
    if (pose == copy.pose || !IsSound(pose.position) || !IsSound(pose.rotation)) return;
    copy.pose = pose;
    copy.body->SetTransform(ToSolver(pose.position), Radians(pose.rotation));
    _mustWake = true;
  }

  void UpdateShape(Collider& collider, const Rigidbody* body) {
    const Object& object = collider.GetObject();
    const Pose pose = Pose::Of(body ? body->GetObject() : object);
    BodyCopy& owner = body ? _bodies.at(KeyOf(*body)) : CopyOf(collider, BodyType::Static);
    if (!body) Place(owner, pose);
    // The collider's transform as seen from its body: with the body at (10, 0) and the collider at
    // (12, 0), unrotated, the offset is (2, 0). The body's scale is left out of the inverse, so it
    // ends up in the pieces. Moving both together changes nothing but rounding.
    const Affine onBody = Affine::Of(pose.position, pose.rotation, Vec2(1)).Inverse() * object.ToWorld();

    ShapeCopy& shape = _shapes[collider._serial];
    shape.step = _step;
    // Stands before the early return, because a new layer alone needs no new fixtures. The request
    // is served by `UpdateWorld` later in this step.
    if (std::exchange(shape.layer, object.Layer()) != object.Layer()) Refilter(&collider, nullptr);
    // `onBody` is the transform the fixtures were built with, not that of the last step, so a slow
    // drift adds up until it forces a rebuild.
    if (shape.owner == &owner && shape.revision == collider._revision && AreAlike(shape.onBody, onBody)) return;

    // Must run while `shape` still names its former owner, which loses the fixtures and has to be
    // weighed too.
    DestroyFixtures(shape);
    b2FixtureDef material;
    // Box2D takes the square root of the product of two frictions, so a negative one would give no
    // number.
    material.friction = IsSound(collider.Friction()) ? std::max(0.f, collider.Friction()) : 0;
    material.restitution = IsSound(collider.Bounciness()) ? collider.Bounciness() : 0;
    material.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    const std::vector<Convex> pieces = collider.PiecesUnder(onBody);
    // Leaves `weight` empty, so the loop below adds up the new pieces only. The fixtures
    // themselves get no density; the mass comes from `Weigh`.
    shape = {&owner, CreateFixtures(*owner.body, material, pieces), _step, collider._revision, object.Layer(), onBody};
    for (const Convex& piece : pieces) shape.weight.Add(AreaMeasure::Of(piece.Outline()), collider.Density());
    owner.mustWeigh = _mustWake = true;
  }

  void DestroyFixtures(ShapeCopy& shape) {
    for (b2Fixture* fixture : std::exchange(shape.fixtures, {})) shape.owner->body->DestroyFixture(fixture);
    if (shape.owner) shape.owner->mustWeigh = _mustWake = true;
  }

  void DropWhatIsGone() {
    const auto isGone = [this](const auto& entry) { return entry.second.step != _step; };
    // Fixtures go before bodies: destroying a Box2D body frees its fixtures, and the pointers kept
    // here would then dangle. The joints of a destroyed body go with it.
    for (auto& entry : _shapes) {
      if (isGone(entry)) DestroyFixtures(entry.second);
    }
    for (const auto& entry : _bodies) {
      if (isGone(entry)) _world.DestroyBody(entry.second.body);
    }
    std::erase_if(_shapes, isGone);
    std::erase_if(_bodies, isGone);
  }

  void UpdateMotion(const Rigidbody& source, BodyCopy& copy) {
    b2Body& body = *copy.body;
    // Compared before `SetFixedRotation`, which makes Box2D reset the mass from fixtures that have
    // no density.
    if (body.IsFixedRotation() != source._freezeRotation || copy.autoMass != source._autoMass) copy.mustWeigh = true;
    body.SetFixedRotation(source._freezeRotation);
    copy.autoMass = source._autoMass;
    if (std::exchange(copy.mustWeigh, false)) Weigh(source, copy);

    // A body that is being taken somewhere is not to sag or lag on the way.
    const float gravityScale = source._destination ? 0 : source._gravityScale;
    // Box2D does not wake a body when its gravity scale changes.
    if (body.GetGravityScale() != gravityScale) body.SetAwake(true);
    body.SetGravityScale(gravityScale);
    body.SetLinearDamping(source._destination ? 0 : source._drag);
    body.SetAngularDamping(source._angularDrag);
    body.SetBullet(source._fast);
    body.SetLinearVelocity(ToSolver(source.StepVelocity()));
    body.SetAngularVelocity(Radians(source.StepAngularVelocity()));
    // Applying a force wakes the body, so a zero force is skipped to let it sleep.
    if (source._force != Vec2(0)) body.ApplyForceToCenter(ToSolver(source._force), true);
  }

  void Weigh(const Rigidbody& source, const BodyCopy& copy) {
    AreaMeasure weight;
    for (const auto& [serial, shape] : _shapes) {
      if (shape.owner == &copy) weight.Add(shape.weight);
    }
    // Without a usable area the mass sits at the body's origin with no inertia, and Box2D then
    // does not let contacts or forces turn it.
    b2MassData data{source.Mass(), b2Vec2_zero, 0};
    if (weight.area > 0 && weight.inertia > 0 && IsSound(weight.centre)) {
      const float offCentre = glm::dot(weight.centre, weight.centre);
      data.center = ToSolver(weight.centre);
      // Box2D wants the inertia about the body's origin and subtracts the off-centre part itself.
      // With mass 2, centre (3, 0) and `inertia / area` of 0.5 this gives 2 * (0.5 + 9) = 19, of
      // which 2 * 9 is taken off again and 1 remains.
      data.I = data.mass * (std::max(weight.inertia / weight.area, offCentre * kLeastInertiaShare) + offCentre);
    }
    copy.body->SetMassData(&data);
  }

  void UpdateHinge(const BodyCopy& copy) {
    if (!copy.hinge && !copy.body->GetJointList()) return;
    // A body's own hinge has it as body B, as `Initialize` below sets it; joints in which it is
    // body A belong to other bodies' hinges.
    b2JointEdge* own = copy.body->GetJointList();
    while (own && own->joint->GetBodyB() != copy.body) own = own->next;
    const bool wanted = copy.hinge && copy.hinge->IsActiveAndEnabled();
    if (own && !wanted) _world.DestroyJoint(own->joint);
    if (own || !wanted) return;

    b2Body* other = _ground;
    if (const Ref<Rigidbody> connected = copy.hinge->ConnectedBody()) {
      const auto found = _bodies.find(KeyOf(*connected));
      // A connected body that is not being simulated gives no joint, rather than one to the
      // ground; the next step tries again.
      other = found == _bodies.end() ? nullptr : found->second.body;
    }
    const Vec2 pin = copy.hinge->GetObject().ToWorld() * copy.hinge->Anchor();
    if (!other || other == copy.body || !IsSound(pin)) return;
    b2RevoluteJointDef definition;
    definition.Initialize(other, copy.body, ToSolver(pin));
    _world.CreateJoint(&definition);
  }

  void UpdateWorld() {
    if (FromSolver(_world.GetGravity()) != Physics::Gravity()) _mustWake = true;
    _world.SetGravity(ToSolver(Physics::Gravity()));
    // The pairs between two colliders, or two layers, are all found again from either side's fixtures, so the side
    // with fewer is looked over: a rider that passes a gate or jumps must not have the whole track looked over.
    const std::vector<std::pair<int, int>> refiltered = std::exchange(_refiltered, {});
    // Looking over every fixture covers the queued pairs and layers as well, so both queues are
    // dropped.
    if (std::exchange(_mustRefilterAll, false)) {
      _refilteredLayers.clear();
      _mustWake = true;
      for (const auto& [serial, shape] : _shapes) std::ranges::for_each(shape.fixtures, &b2Fixture::Refilter);
      return WakeIfNeeded();
    }
    for (const auto& [one, other] : std::exchange(_refilteredLayers, {})) {
      const auto on = [this](int layer) {
        size_t count = 0;
        for (const auto& [serial, shape] : _shapes) count += shape.layer == layer ? shape.fixtures.size() : 0;
        return count;
      };
      // With 400 fixtures on `one` and 3 on `other`, only the 3 are looked over.
      const int fewer = on(other) < on(one) ? other : one;
      _mustWake = true;
      for (const auto& [serial, shape] : _shapes) {
        if (shape.layer == fewer) std::ranges::for_each(shape.fixtures, &b2Fixture::Refilter);
      }
    }
    for (const auto& [one, other] : refiltered) {
      const auto first = _shapes.find(one);
      const auto second = other ? _shapes.find(other) : _shapes.end();
      // A collider without a copy has no contacts to ask about; if it comes back, its new fixtures
      // are filtered anyway.
      if (first == _shapes.end() || (other && second == _shapes.end())) continue;
      const bool secondIsLess = other && second->second.fixtures.size() < first->second.fixtures.size();
      _mustWake = true;
      std::ranges::for_each((secondIsLess ? second : first)->second.fixtures, &b2Fixture::Refilter);
    }
    WakeIfNeeded();
  }

  void WakeIfNeeded() {
    // A sleeper does not notice by itself that its support has gone, or that something has been put on it.
    if (std::exchange(_mustWake, false)) {
      for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext()) {
        // Waking a body that is awake would restart its sleep timer, so those are passed over.
        if (!body->IsAwake()) body->SetAwake(true);
      }
    }
  }

  void TakeResult(Rigidbody& source, BodyCopy& copy) {
    const b2Body& body = *copy.body;
    const bool stoodStill = source.StepVelocity() == Vec2(0) && source.StepAngularVelocity() == 0;
    if (stoodStill && source.Type() != BodyType::Dynamic) return;
    // Kept for kinematic bodies too, or `Place` would miss the game putting one back where it was
    // before the step. A frozen rotation is not read back, which spares it the rounding between
    // radians and degrees.
    copy.pose = {FromSolver(body.GetPosition()),
                 source._freezeRotation ? copy.pose.rotation : Degrees(body.GetAngle())};
    if (source.Type() != BodyType::Dynamic) return;
    source.FinishDynamicStep(copy.pose, FromSolver(body.GetLinearVelocity()), Degrees(body.GetAngularVelocity()));
  }

  b2World _world{b2Vec2_zero};
  b2Body* _ground = nullptr;
  std::map<uint64_t, BodyCopy> _bodies;
  std::map<int, ShapeCopy> _shapes;
  // Set at the start of each `Step`, for the callbacks that come while the solver runs.
  Contacts* _contacts = nullptr;
  int64_t _step = 0;
  /// Pairs of serials; a pair with a second of 0 stands for all that the first meets.
  std::vector<std::pair<int, int>> _refiltered;
  std::vector<std::pair<int, int>> _refilteredLayers;
  bool _mustRefilterAll = false;
  bool _mustWake = false;
};

std::unique_ptr<Simulation> Simulation::Create() { return std::make_unique<Solver>(); }

}  // namespace engine
