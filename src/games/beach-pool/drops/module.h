#pragma once

namespace engine {
class Registry;
}

namespace Cafe {

/// Registers catch-the-drops.
void Register(engine::Registry& registry);

}  // namespace Cafe
