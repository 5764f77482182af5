#include "game/kit/module.h"

#include "engine/registry.h"
#include "game/kit/ambience/move_people_script.h"
#include "game/kit/ambience/people_managers.h"
#include "game/kit/ambience/props.h"
#include "game/kit/finger_hints/demo.h"
#include "game/kit/gestures/swipe.h"
#include "game/kit/pools/pool.h"
#include "game/kit/timing/wait_and_do.h"

namespace Game {

void RegisterKit(engine::Registry& registry) {
  registry.Components<Ambience::PointScript, Ambience::MovePeopleScript>();
  registry.Components<Ambience::PeopleController, Ambience::PeopleManager, Ambience::People, Ambience::ManagerPeople>();
  registry.Components<Ambience::KidController, Ambience::PalmaScript, Ambience::AutoOpenDoors>();
  registry.Components<QEL_Tutorials::Finger, QEL_Tutorials::Test>();
  registry.Components<Extensions::Swipe>();
  registry.Components<Scripts::Pool>();
  registry.Components<Zorpinov::WaitAndDo>();
}

}  // namespace Game
