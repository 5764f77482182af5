#pragma once

namespace engine {

class Registry;

/// Registers the engine's own kinds of track: `Object`, `Animation`, `Activation` and `Signal`.
void RegisterTimelineTracks(Registry& registry);

}  // namespace engine
