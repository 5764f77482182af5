/*
 * Two small components, one that destroys its object after a delay and one that reports its object
 * as obsolete and deactivates it.
 */
#include "framework/core/small_components.h"

#include "engine/scene/stage.h"

namespace QEL::Utility {

using namespace engine;

void DestroyWithDelay::Describe(Fields& fields) {
  // Without this field the delay stays at 3 seconds.
  fields.Optional("seconds", _seconds);
  fields.Action("OnStart", this, &DestroyWithDelay::OnStart);
}

void DestroyWithDelay::OnStart() { Destroy(GetObject(), _seconds); }

void ObsoletedPrefabComponent::Describe(Fields& fields) { fields.Optional("comment", _comment); }

void ObsoletedPrefabComponent::Start() {
  Log::Error("Game object {} on scene {} are obsoleted: {}", GetObject().Name(), Stage::ActiveScene(), _comment);
  GetObject().SetActive(false);
}

}  // namespace QEL::Utility
