#pragma once

namespace engine {
class Registry;
}

namespace RollerCoaster2 {

/// Registers the three-lane coaster.
void Register(engine::Registry& registry);

}  // namespace RollerCoaster2
