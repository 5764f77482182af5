#pragma once

namespace engine {
class Registry;
}

namespace Fishing {

/// Registers the fishing pond.
void Register(engine::Registry& registry);

}  // namespace Fishing
