/*
 * Plugs physics into the engine: it registers the component types, a handler for fingers on the
 * world layer and the phase hooks that run the simulation. Around the physics phase, bodies are
 * first put back to their last stepped poses and afterwards shown at the fraction of a step that
 * the frame has reached.
 */
#include "engine/physics/module.h"

#include "engine/core/global.h"
#include "engine/physics/buoyancy.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/path_follower.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/touch_dispatcher.h"
#include "engine/registry.h"

namespace engine {

void RegisterPhysics(Registry& registry) {
  registry.Components<BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, EdgeCollider, Rigidbody,
                      HingeJoint, Buoyancy, PhysicsSettings, WaypointPath, PathFollower>();

  registry.Add(FingerHandler{.layer = FingerLayer::World,
                             .press =
                                 [](const Finger& finger) {
                                   Global<TouchDispatcher>().Press(finger);
                                   return true;
                                 },
                             .release = [](const Finger& finger) { Global<TouchDispatcher>().Release(finger); }});
  // Fingers touch things where they were drawn, so they come before the bodies go back to their last step.
  registry.OnPhase(Phase::Input, [] { Global<TouchDispatcher>().Update(); });
  // Code that runs between this and the steps finds bodies at their simulated places, not at the
  // in-between ones EndSteps left for drawing.
  registry.OnPhase(Phase::Input, [] { Global<PhysicsWorld>().BeginSteps(); });
  registry.OnPhase(Phase::Physics, [] { Global<PhysicsWorld>().Step(); });
  registry.OnPhase(Phase::AfterPhysics, [] { Global<PhysicsWorld>().EndSteps(); });
}

}  // namespace engine
