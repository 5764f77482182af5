#pragma once

namespace engine {
class Registry;
}

namespace BeachFeeding {

/// Registers the beach snack bar.
void Register(engine::Registry& registry);

}  // namespace BeachFeeding
