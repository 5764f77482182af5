#pragma once

namespace engine {
class Registry;
}

namespace Game {

/// Registers what the mini-games share.
void RegisterKit(engine::Registry& registry);

}  // namespace Game
