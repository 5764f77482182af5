#pragma once

namespace engine {
class Registry;
}

namespace WaterCrossing {

/// Registers the water crossing and its way in.
void Register(engine::Registry& registry);

}  // namespace WaterCrossing
