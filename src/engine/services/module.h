/*
 * Declares the function that registers the service back ends and download polling.
 */
#pragma once

namespace engine {

class Registry;

void RegisterServices(Registry& registry);

}  // namespace engine
