#pragma once

namespace engine {
class Registry;
}

namespace SandCastle {

/// Registers the sand-castle siege.
void Register(engine::Registry& registry);

}  // namespace SandCastle
