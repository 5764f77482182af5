#include "engine/services/module.h"

#include "engine/registry.h"

namespace engine {

void RegisterServices(Registry&) {}

}  // namespace engine
