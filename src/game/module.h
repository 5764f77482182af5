#pragma once

namespace engine {
class Registry;
}

namespace Game {

/// Registers the shared game kit and the day's road.
void Register(engine::Registry& registry);

}  // namespace Game
