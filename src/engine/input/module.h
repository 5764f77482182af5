/*
 * Declares the hook through which the input module joins the registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterInput(Registry& registry);

}  // namespace engine
