#pragma once

namespace engine {
class Registry;
}

namespace BigPool {

/// Registers the big-pool race.
void Register(engine::Registry& registry);

}  // namespace BigPool
