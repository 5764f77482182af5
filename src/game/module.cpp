#include "game/module.h"

#include "engine/registry.h"

namespace game {

void Register(engine::Registry&) {}

}  // namespace game
