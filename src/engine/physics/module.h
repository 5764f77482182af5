/*
 * Declares the one call that hooks physics into a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace engine
