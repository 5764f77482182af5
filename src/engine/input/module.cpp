#include "engine/input/module.h"

#include "engine/registry.h"

namespace engine {

void RegisterInput(Registry&) {}

}  // namespace engine
