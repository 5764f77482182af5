/*
 * Declares the call that registers the map's components, needing no engine header.
 */
#pragma once

namespace engine {
class Registry;
}

namespace Game::Map {

void Register(engine::Registry& registry);

}  // namespace Game::Map
