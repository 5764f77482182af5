#include "engine/animation/module.h"

#include "engine/registry.h"

namespace engine {

void RegisterAnimation(Registry&) {}

}  // namespace engine
