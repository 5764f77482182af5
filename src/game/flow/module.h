#pragma once

namespace engine {
class Registry;
}

namespace Game {

/// Registers the data store and the scenes that lead to the mini-games.
void RegisterFlow(engine::Registry& registry);

}  // namespace Game
