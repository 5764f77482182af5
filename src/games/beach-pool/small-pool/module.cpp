#include "games/beach-pool/small-pool/module.h"

#include "engine/registry.h"

namespace SmallPool {

void Register(engine::Registry&) {}

}  // namespace SmallPool
