#pragma once

namespace engine {
class Registry;
}

namespace BlowScaper {

/// Registers the blow-ring race.
void Register(engine::Registry& registry);

}  // namespace BlowScaper
