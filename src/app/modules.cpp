/*
 * Builds the game's registry by passing one object through the registration function of every
 * module in turn, and returns it by value for the app to be constructed with. The calls go from
 * the engine through the framework and the shared game code up to the single games, and a new
 * module belongs after the layers that it builds on. Including a module's header puts nothing into
 * this registry; only the call here does.
 */
#include "app/modules.h"

#include "framework/module.h"
#include "game/module.h"
#include "games/beach-pool/big-pool/module.h"
#include "games/beach-pool/blow-ring/module.h"
#include "games/beach-pool/coaster/module.h"
#include "games/beach-pool/drops/module.h"
#include "games/beach-pool/fishing/module.h"
#include "games/beach-pool/ice-cream/module.h"
#include "games/beach-pool/sand-castle/module.h"
#include "games/beach-pool/sandbox/module.h"
#include "games/beach-pool/small-pool/module.h"
#include "games/beach-pool/snack-bar/module.h"
#include "games/beach-pool/tube-ride/module.h"
#include "games/beach-pool/water-gun/module.h"
#include "games/slide-river/inflate-boat/module.h"
#include "games/slide-river/lane-slide/module.h"
#include "games/slide-river/rafting/module.h"
#include "games/slide-river/rescue-tower/module.h"
#include "games/slide-river/river-kit/module.h"
#include "games/slide-river/slide-race/module.h"
#include "games/slide-river/surfing/module.h"
#include "games/slide-river/water-crossing/module.h"
#include "games/slide-river/water-volleyball/module.h"
#include "games/volleyball-springboard/module.h"

namespace app {

engine::Registry AllModules() {
  engine::Registry registry;
  engine::Register(registry);
  QEL::Register(registry);
  Game::Register(registry);
  GameIceCreame::Register(registry);
  Fishing::Register(registry);
  BeachFeeding::Register(registry);
  Cafe::Register(registry);
  SmallPool::Register(registry);
  WaterGun::Register(registry);
  SandCastle::Register(registry);
  SandBox::Register(registry);
  RollerCoaster::Register(registry);
  BigPool::Register(registry);
  RollerCoaster2::Register(registry);
  ResqueTower::Register(registry);
  DownhillAlongTheRiver::Register(registry);
  WaterVolleyball::Register(registry);
  Game::Scripts::Game::WaterSlide::Register(registry);
  WaterCrossing::Register(registry);
  // This namespace has two entry points, `Register` above and this one. Each has to be called, or
  // its share is absent from the registry.
  DownhillAlongTheRiver::RegisterRafting(registry);
  InflateTheBoat::Register(registry);
  Game::ZoverOzura2::Scripts::Register(registry);
  SurfingInPool::Register(registry);
  BlowScaper::Register(registry);
  JumpingFromSpringboard::Register(registry);
  Volleyball::Register(registry);
  return registry;
}

}  // namespace app
