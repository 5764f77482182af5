/*
 * Supplies flying objects from a pool, where being inactive marks a copy as free. Disable on a
 * flight object sets that mark, FirstHidden looks for it, and CreateObject clears it again when it
 * hands the object out.
 */
#include "game/kit/shows/flight_object.h"

#include <stdexcept>

namespace Game::Scripts::AnimatedObjectsFlightModule {

using namespace engine;
using namespace PoolModule;

namespace {

Ref<FlightObject> FirstHidden(Pooled<FlightObject> objects) {
  for (const Ref<FlightObject>& each : objects) {
    if (!each->GetObject().IsActiveSelf()) return each;
  }
  return nullptr;
}

}  // namespace

void FlightObjectFactory::Describe(Fields& fields) {
  fields.Required("prefab", _prefab);
  fields.Optional("parent", _parent);
}

// CreateObject takes the FlightObject from the copy and uses it unchecked, so a prefab without one
// is refused here.
void FlightObjectFactory::Validate() const {
  if (!_prefab->Original().Get<FlightObject>()) throw std::invalid_argument("the prefab has no FlightObject");
}

Ref<IFlightObject> FlightObjectFactory::CreateObject() {
  ActionGetObjectCondition<FlightObject> hidden(FirstHidden);
  // New copies start inactive, like those used again, so both kinds are switched on in the same
  // place below.
  ActionObjectFactory<FlightObject> copy(
      [this] { return Instantiate(_prefab, {.parent = _parent, .active = false})->Get<FlightObject>(); });
  const Ref<FlightObject> object = _pool.GetObjectOrNull(&hidden, &copy);
  object->GetObject().SetActive(true);
  return object;
}

}  // namespace Game::Scripts::AnimatedObjectsFlightModule
