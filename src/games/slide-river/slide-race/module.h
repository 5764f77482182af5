#pragma once

namespace engine {
class Registry;
}

namespace Game::ZoverOzura2::Scripts {

/// Registers the slide race.
void Register(engine::Registry& registry);

}  // namespace Game::ZoverOzura2::Scripts
