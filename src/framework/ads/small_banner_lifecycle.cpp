/*
 * Puts the game's own banner rules in force and picks the place of the banner on a scene.
 */
#include "framework/ads/small_banner_lifecycle.h"

#include "framework/ads/ads_manager.h"
#include "framework/core/settings.h"

namespace QEL::ADS {

using namespace engine;

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  AdsManager::SetBannerLifecycle(std::make_unique<SmallBannerLifecycle>(&AdsManager::BannerLifecycle()));
}

AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene) const {
  const auto found = position_override_scenes.find(scene);
  // FishingScene gives BottomLeft; a scene without an entry, such as MainMenu, gives BottomCenter.
  return found != position_override_scenes.end() ? found->second : AdPosition::BottomCenter;
}

}  // namespace QEL::ADS
