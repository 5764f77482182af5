#pragma once

namespace engine {
class Registry;
}

namespace DownhillAlongTheRiver {

/// Registers the rafting and its way in.
void RegisterRafting(engine::Registry& registry);

}  // namespace DownhillAlongTheRiver
