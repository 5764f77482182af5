#pragma once

namespace engine {
class Registry;
}

namespace QEL {

/// Registers the developer menu's hidden spot and overlay.
void RegisterDevMenu(engine::Registry& registry);

}  // namespace QEL
