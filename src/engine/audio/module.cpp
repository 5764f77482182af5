#include "engine/audio/module.h"

#include "engine/registry.h"

namespace engine {

void RegisterAudio(Registry&) {}

}  // namespace engine
