#pragma once

namespace engine {
class Registry;
}

namespace WaterVolleyball {

/// Registers the water volleyball.
void Register(engine::Registry& registry);

}  // namespace WaterVolleyball
