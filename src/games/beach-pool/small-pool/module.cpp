/*
 * Makes the registry aware of the small pool's controller, animals, rings and result marks.
 */
#include "games/beach-pool/small-pool/module.h"

#include "engine/registry.h"
#include "games/beach-pool/small-pool/small_pool_controler.h"

namespace SmallPool {

void Register(engine::Registry& registry) {
  registry.Components<SmallPoolControler, SmallPoolCharacter, Lifebuoy, ScoreCounter>();
}

}  // namespace SmallPool
