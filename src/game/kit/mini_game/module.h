#pragma once

namespace engine {
class Registry;
}

namespace Game {

/// Registers the shell of a mini-game, and the components of its characters.
void RegisterMiniGame(engine::Registry& registry);

}  // namespace Game
