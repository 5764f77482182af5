#pragma once

namespace engine {
class Registry;
}

namespace QEL {

/// Registers the services, the analytics bus and the scene loader, on which the rest of the framework stands.
void RegisterCore(engine::Registry& registry);

}  // namespace QEL
