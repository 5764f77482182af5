#pragma once

namespace engine {
class Registry;
}

namespace DownhillAlongTheRiver {

/// Registers the river kit, which the rafting games and the water crossing share.
void Register(engine::Registry& registry);

}  // namespace DownhillAlongTheRiver
