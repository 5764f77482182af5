#pragma once

namespace engine {
class Registry;
}

namespace SurfingInPool {

/// Registers surfing in the pool: the run, the break and the finish.
void Register(engine::Registry& registry);

}  // namespace SurfingInPool
