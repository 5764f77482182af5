/*
 * Connects the ads and analytics code to the engine's registry in one call. The three functions at
 * the top are factories: each answers null where its service is not to be used, which is off
 * mobile platforms and, for two of them, also when their setting is empty. They are registered by
 * address, so the settings are read when a factory is called, not during registration. The rest
 * registers components, start-up hooks, scene offers, entries of the hidden menu and the
 * remote-config service.
 */
#include "framework/ads/module.h"

#include "engine/device/device.h"
#include "engine/registry.h"
#include "engine/services/file_services.h"
#include "engine/services/local_ad_network.h"
#include "engine/storage/folders.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/banner_listener.h"
#include "framework/ads/hidden_menu_ads_extension.h"
#include "framework/ads/interstitial_offers.h"
#include "framework/ads/small_banner_lifecycle.h"
#include "framework/analytics/analytics_service_sink.h"
#include "framework/analytics/config_service.h"
#include "framework/core/settings.h"
#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/store/in_app_update.h"

namespace QEL {

using namespace engine;
using namespace ADS;

namespace {

/// Phones and tablets show our own network's ads; a desktop has no network and shows none.
std::shared_ptr<AdNetwork> LocalNetwork() {
  if (!Device::IsMobile()) return nullptr;
  const QELSettingsData& settings = QELSettings::Settings();
  LocalAdNetwork::Options options{.folder = settings.local_ads_folder,
                                  .interstitialInterval = settings.local_ads_interstitial_interval};
  // Any other text leaves the mode that Options has by default.
  if (settings.local_ads_mode == "no-fill") options.mode = LocalAdNetwork::Mode::NoFill;
  if (settings.local_ads_mode == "fail") options.mode = LocalAdNetwork::Mode::Fail;
  return std::make_shared<LocalAdNetwork>(std::move(options));
}

// The file name is both the switch and the target: an empty one means no log.
std::shared_ptr<Analytics> AnalyticsFile() {
  const std::string& file = QELSettings::Settings().analytics_log_file;
  return Device::IsMobile() && !file.empty() ? std::make_shared<JsonLinesAnalytics>(file) : nullptr;
}

// Null without an address or off mobile, so whoever takes the result must be ready for none.
std::shared_ptr<RemoteValues> RemoteValuesAddress() {
  const std::string& url = QELSettings::Settings().remote_values_url;
  if (!Device::IsMobile() || url.empty()) return nullptr;
  return std::make_shared<HttpsRemoteValues>(url, Folders::Cache() / "remote-values.json");
}

}  // namespace

void RegisterAds(Registry& registry) {
  registry.Components<BannerPannelCollider>();
  registry.Components<BannerClearance>();
  registry.Add(BackEnd<AdNetwork>{&LocalNetwork});
  registry.Add(BackEnd<Analytics>{&AnalyticsFile});
  registry.Add(BackEnd<RemoteValues>{&RemoteValuesAddress});
  // Only this hook belongs to the stage before the first scene; the banner rules, the ads manager
  // and the analytics sink wait for the stage after it.
  registry.OnStartUp(StartUp::BeforeFirstScene, &InAppUpdate::Init);
  registry.OnStartUp(StartUp::AfterFirstScene, &SmallBannerLifecycle::StaticAwake);
  registry.OnStartUp(StartUp::AfterFirstScene, &AdsManager::AwakeManager);
  // The three offers bring their own priorities, -200, -300 and -290 in the order of these lines.
  registry.Add(SceneManagement::InitializeSceneOffer::Of<InterstitialAdsShopOffer>());
  registry.Add(SceneManagement::InitializeSceneOffer::Of<InterstitialAdsOffer>());
  registry.Add(SceneManagement::InitializeSceneOffer::Of<PremiumInterAdOffer>());  // empty, so never kept
  registry.OnStartUp(StartUp::AfterFirstScene, &AnalyticsLog::AnalyticsServiceSink::Subscribe);

  using Extension = Utility::HiddenMenuExtension;
  // No kind is named here, so the entry takes the default one of Extension, unlike the three that
  // follow.
  registry.Add(Extension{.method = &HiddenMenuAdsExtension::AddDebugModeToggle,
                         .name = "QEL.ADS.HiddenMenuAdsExtension.AddDebugModeToggle"});
  registry.Add(Extension{.type = Extension::Kind::BuildInfo,
                         .priority = 100,
                         .info = &HiddenMenuAdsExtension::AddAdsInfo,
                         .name = "QEL.ADS.HiddenMenuAdsExtension.AddAdsInfo"});
  registry.Add(Extension{.type = Extension::Kind::GUIBlock,
                         .priority = -100,
                         .block = &HiddenMenuAdsExtension::OnCreateMenu,
                         .name = "QEL.ADS.HiddenMenuAdsExtension.OnCreateMenu"});
  registry.Add(Extension{.type = Extension::Kind::OnClosed,
                         .closed = &HiddenMenuAdsExtension::OnClosedMenu,
                         .name = "QEL.ADS.HiddenMenuAdsExtension.OnClosedMenu"});
  // Makes a new ConfigService at each call, which the caller of the factory then shares in owning.
  registry.Add(Services::RemoteConfig::ServiceFactory{[] { return std::make_shared<CloudServices::ConfigService>(); }});
}

}  // namespace QEL
