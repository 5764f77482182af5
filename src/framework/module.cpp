#include "framework/module.h"

#include "engine/registry.h"

namespace QEL {

void Register(engine::Registry&) {}

}  // namespace QEL
