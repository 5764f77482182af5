#pragma once

namespace engine {
class Registry;
}

namespace QEL {

/// Registers the pop-ups, the click handlers and the components that fit things to the screen.
void RegisterUi(engine::Registry& registry);

}  // namespace QEL
