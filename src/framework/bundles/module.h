#pragma once

namespace engine {
class Registry;
}

namespace QEL {

/// Registers the components and start-up hooks of content bundles.
void RegisterBundles(engine::Registry& registry);

}  // namespace QEL
