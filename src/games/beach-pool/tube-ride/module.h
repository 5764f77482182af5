#pragma once

namespace engine {
class Registry;
}

namespace RollerCoaster {

/// Registers the tube ride.
void Register(engine::Registry& registry);

}  // namespace RollerCoaster
