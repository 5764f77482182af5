/*
 * Lets a registry take on the animation components, phase and checks.
 */
#pragma once

namespace engine {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace engine
