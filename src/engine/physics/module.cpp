#include "engine/physics/module.h"

#include "engine/registry.h"

namespace engine {

void RegisterPhysics(Registry&) {}

}  // namespace engine
