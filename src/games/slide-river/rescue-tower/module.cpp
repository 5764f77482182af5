#include "games/slide-river/rescue-tower/module.h"

#include "engine/registry.h"

namespace ResqueTower {

void Register(engine::Registry&) {}

}  // namespace ResqueTower
