/*
 * Makes the registry run `InputSystem::Update` in the input phase, which applies the queued input.
 */
#include "engine/input/module.h"

#include "engine/core/global.h"
#include "engine/input/input_system.h"
#include "engine/registry.h"

namespace engine {

void RegisterInput(Registry& registry) {
  registry.OnPhase(Phase::Input, [] { Global<InputSystem>().Update(); });
}

}  // namespace engine
