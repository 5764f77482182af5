/*
 * Hands changes of state and endings to the global `Lifecycle`, and runs routines and named
 * actions for a component.
 */
#include "engine/scene/component.h"

#include "engine/core/global.h"
#include "engine/core/scheduled_call.h"
#include "engine/scene/lifecycle.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Global<Lifecycle>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsActiveInHierarchy()) return {};
  return engine::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() { engine::StopAllRoutines(this); }

bool Component::CallAction(std::string_view name) {
  const Fields fields = Fields::Of(*this);
  const Fields::NamedAction* action = fields.FindAction(name);
  // An action with a parameter is refused, as there is no value here to give it.
  if (!action || action->parameter) return false;
  action->call({});
  return true;
}

void Destroy(Ref<Component> component) { Global<Lifecycle>().Doom(component); }

void Destroy(Ref<Object> object, float delay) {
  if (delay > 0) {
    // When the delay is over, this calls back with a delay of 0 and so reaches the other branch.
    CallAfter(delay, {object, [object] { Destroy(object); }});
  } else {
    Global<Lifecycle>().Doom(object);
  }
}

}  // namespace engine
