/*
 * Declares the one call that registers the ads and analytics services.
 */
#pragma once

namespace engine {
class Registry;
}

namespace QEL {

void RegisterAds(engine::Registry& registry);

}  // namespace QEL
