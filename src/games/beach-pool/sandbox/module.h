#pragma once

namespace engine {
class Registry;
}

namespace SandBox {

/// Registers the sandbox toy search.
void Register(engine::Registry& registry);

}  // namespace SandBox
