/*
 * Runs an endless drag hint between two scene objects: OnEnable builds and plays a new one, and
 * OnDisable drops it, so each activation starts afresh.
 */
#include "games/beach-pool/snack-bar/serving_hint.h"

#include "game/kit/finger_hints/finger_manager.h"
#include "game/kit/finger_hints/moving_gestures.h"

namespace BeachFeeding {

using namespace engine;
using namespace QEL_Tutorials;

void ServingHint::Describe(Fields& fields) {
  fields.Required("from", _from);
  fields.Required("to", _to);
  fields.Optional("seconds", _seconds);
}

void ServingHint::OnEnable() {
  FingerManager::Init();
  _hint.emplace(DragNDrop(_from, _to, _seconds).SetLoops(kEndless));
  _hint->Play();
}

}  // namespace BeachFeeding
