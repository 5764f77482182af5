#include "framework/ads/module.h"

#include "engine/registry.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/interstitial_offers.h"
#include "framework/ads/small_banner_lifecycle.h"
#include "framework/analytics/analytics_service_sink.h"
#include "framework/analytics/config_service.h"
#include "framework/store/in_app_update.h"

namespace QEL {

using namespace engine;
using namespace ADS;

void RegisterAds(Registry& registry) {
  registry.OnStartUp(StartUp::BeforeFirstScene, &InAppUpdate::Init);
  registry.OnStartUp(StartUp::AfterFirstScene, &SmallBannerLifecycle::StaticAwake);
  registry.OnStartUp(StartUp::AfterFirstScene, &AdsManager::AwakeManager);
  registry.Add(SceneManagement::InitializeSceneOffer::Of<InterstitialAdsShopOffer>());
  registry.Add(SceneManagement::InitializeSceneOffer::Of<InterstitialAdsOffer>());
  registry.OnStartUp(StartUp::AfterFirstScene, &AnalyticsLog::AnalyticsServiceSink::Subscribe);
  registry.Add(Services::RemoteConfig::ServiceFactory{[] { return std::make_shared<CloudServices::ConfigService>(); }});
}

}  // namespace QEL
