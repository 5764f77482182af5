/*
 * Registers the engine's built-in modules by handing the same registry to each one's own function
 * in a fixed order, services first and the interface last.
 */
#include "engine/animation/module.h"

#include "engine/audio/module.h"
#include "engine/input/module.h"
#include "engine/physics/module.h"
#include "engine/registry.h"
#include "engine/render/module.h"
#include "engine/services/module.h"
#include "engine/tween/module.h"
#include "engine/ui/module.h"

namespace engine {

void Register(Registry& registry) {
  RegisterServices(registry);
  RegisterAudio(registry);
  RegisterInput(registry);
  RegisterPhysics(registry);
  RegisterTween(registry);
  RegisterAnimation(registry);
  RegisterRender(registry);
  RegisterUi(registry);
}

}  // namespace engine
