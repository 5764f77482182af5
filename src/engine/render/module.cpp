#include "engine/render/module.h"

#include "engine/registry.h"

namespace engine {

void RegisterRender(Registry&) {}

}  // namespace engine
