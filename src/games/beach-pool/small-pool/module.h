#pragma once

namespace engine {
class Registry;
}

namespace SmallPool {

/// Registers the small pool.
void Register(engine::Registry& registry);

}  // namespace SmallPool
