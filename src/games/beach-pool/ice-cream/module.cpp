#include "games/beach-pool/ice-cream/module.h"

#include "engine/registry.h"

namespace GameIceCreame {

void Register(engine::Registry&) {}

}  // namespace GameIceCreame
