/*
 * Looks the three layers up by their names and keeps the numbers in one shared table. They are
 * indices, so a mask needs a shift, as in 1u << Layers::Character().
 */
#include "games/slide-river/slide-race/layers.h"

#include "engine/core/global.h"
#include "engine/physics/physics.h"

namespace Game::ZoverOzura2::Scripts {
namespace {

struct Table {
  int character = engine::Physics::LayerNamed("Zaffi");
  int bonus = engine::Physics::LayerNamed("Collision1");
  int obstacle = engine::Physics::LayerNamed("Collision2");
};

}  // namespace

int Layers::Character() { return engine::Global<Table>().character; }
int Layers::Bonus() { return engine::Global<Table>().bonus; }
int Layers::Obstacle() { return engine::Global<Table>().obstacle; }

}  // namespace Game::ZoverOzura2::Scripts
