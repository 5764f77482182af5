#pragma once

namespace engine {
class Registry;
}

namespace JumpingFromSpringboard {

/// Registers the springboard and its copy of the mini-game kit.
void Register(engine::Registry& registry);

}  // namespace JumpingFromSpringboard

namespace Volleyball {

/// Registers the beach volleyball's copy of the mini-game kit.
void Register(engine::Registry& registry);

}  // namespace Volleyball
