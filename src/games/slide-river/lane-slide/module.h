#pragma once

namespace engine {
class Registry;
}

namespace Game::Scripts::Game::WaterSlide {

/// Registers the lane slide.
void Register(engine::Registry& registry);

}  // namespace Game::Scripts::Game::WaterSlide
