#include "engine/tween/module.h"

#include "engine/registry.h"

namespace engine {

void RegisterTween(Registry&) {}

}  // namespace engine
