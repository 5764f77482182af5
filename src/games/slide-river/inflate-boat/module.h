#pragma once

namespace engine {
class Registry;
}

namespace InflateTheBoat {

/// Registers pumping up the boat and the scenes on either side of it.
void Register(engine::Registry& registry);

}  // namespace InflateTheBoat
