#pragma once

namespace engine {
class Registry;
}

namespace QEL {

/// Registers the framework's components, start-up hooks and scene offers.
void Register(engine::Registry& registry);

}  // namespace QEL
