#include "engine/ui/module.h"

#include "engine/registry.h"

namespace engine {

void RegisterUi(Registry&) {}

}  // namespace engine
