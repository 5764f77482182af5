/*
 * Declares the call that hooks tweens into a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterTween(Registry& registry);

}  // namespace engine
