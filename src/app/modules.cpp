#include "app/modules.h"

#include "framework/module.h"
#include "game/module.h"

namespace app {

engine::Registry AllModules() {
  engine::Registry registry;
  engine::Register(registry);
  QEL::Register(registry);
  Game::Register(registry);
  return registry;
}

}  // namespace app
