#pragma once

namespace engine {
class Registry;
}

namespace GameIceCreame {

/// Registers the ice-cream stand.
void Register(engine::Registry& registry);

}  // namespace GameIceCreame
