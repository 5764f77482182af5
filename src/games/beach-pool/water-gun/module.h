#pragma once

namespace engine {
class Registry;
}

namespace WaterGun {

/// Registers the water-balloon gallery.
void Register(engine::Registry& registry);

}  // namespace WaterGun
