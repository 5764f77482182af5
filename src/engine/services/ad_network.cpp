/*
 * Makes a plain manager, enables each ad type whose bit is set in the mask, and queues the started
 * callback for the main thread.
 */
#include "engine/services/ad_network.h"

#include "engine/core/enum_names.h"

namespace engine {

std::shared_ptr<AdManager> AdNetwork::Start(const AdManagerOptions& options, Action started) {
  auto manager = std::make_shared<AdManager>();
  for (const AdType type : EnumValues<AdType>()) {
    manager->SetEnabled(type, (options.enabledTypes >> static_cast<int>(type) & 1) != 0);
  }
  CallOnMainThread(std::move(started));
  return manager;
}

}  // namespace engine
