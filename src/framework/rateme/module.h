#pragma once

namespace engine {
class Registry;
}

namespace QEL {

/// Registers the controls of the rate-me dialogue.
void RegisterRateMe(engine::Registry& registry);

}  // namespace QEL
