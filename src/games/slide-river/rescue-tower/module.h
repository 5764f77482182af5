#pragma once

namespace engine {
class Registry;
}

namespace ResqueTower {

/// Registers the rescue tower.
void Register(engine::Registry& registry);

}  // namespace ResqueTower
