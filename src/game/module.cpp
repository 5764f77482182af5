#include "game/module.h"

#include "game/kit/module.h"

namespace Game {

void Register(engine::Registry& registry) { RegisterKit(registry); }

}  // namespace Game
