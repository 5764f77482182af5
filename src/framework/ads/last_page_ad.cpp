/*
 * Chooses what the house ad promotes and hands it to the ad manager. Init settles for the cached
 * content while it is recent or the device is offline; otherwise it hands over the publisher's
 * default and starts a lookup in two steps. The account lookup delivers an app ID to
 * OnMostImportantAppLoaded, whose loader delivers the app's details to OnApplicationInfoLoaded,
 * which builds the link, hands the ad over and caches it. A failure in either callback falls back
 * on the cache through Fail.
 */
#include "framework/ads/last_page_ad.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_files.h"
#include "engine/core/global.h"
#include "engine/device/device.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/folders.h"
#include "framework/ads/ads_manager.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"
#include "framework/localization/localization_manager.h"
#include "framework/store/const_settings.h"

namespace QEL::ADS::LastPageAd {

using namespace engine;
using nlohmann::json;

namespace {

constexpr auto kChannel = QELDebug::ADS;
constexpr char kCacheFile[] = "LastPageAdTargetInfo.json";
constexpr char kUpdateTimePref[] = "LastPageAdTaregetUpdaeTime";
constexpr int kRefreshDays = 2;
constexpr char kDefaultText[] = "Playful games for small children";

// Keeps both loaders referenced after the functions that start them have returned; a new lookup
// replaces the previous object.
struct State {
  std::shared_ptr<AccountInfo> account;
  std::shared_ptr<ApplicationInfoLoader> loader;
};

void Hand(const HouseAd& content) {
  if (AdManager* manager = AdsManager::Manager()) manager->SetHouseAd(content);
}

// The cache is tried whatever its age. If it yields nothing, the content handed over earlier
// stays, which after a lookup begun by Init is the default.
void Fail(const char* why) {
  Debug::Warning(kChannel, "Last Page Ad init failed: {}", why);
  TryInitFromCache();
}

// An empty result means that Fail has already run, so the caller has only to stop.
std::optional<std::string> Destination(const ApplicationInfo& info) {
  const QELSettingsData& settings = QELSettings::Settings();
  if (Device::GetPlatform() == Platform::Android) {
    if (!ConstSettings::IsValidAppId(info.bundleId, Platform::Android) || settings.android_store_host.empty()) {
      Fail("Target Application bundle ID is empty");
      return std::nullopt;
    }
    // The escapes %3D and %26 keep the utm fields together as the value of the one referrer
    // parameter; plain signs would split it into several.
    return settings.android_store_host + "/store/apps/details?id=" + info.bundleId +
           "&referrer=utm_source%3DQELTargetAd%26utm_medium%3Dqel_lastpage%26utm_campaign%3D" + Device::AppIdentifier();
  }
  if (!ConstSettings::IsValidTrackId(info.trackId) || settings.ios_store_host.empty()) {
    Fail("Target Application iTunes ID is empty");
    return std::nullopt;
  }
  std::string page = settings.ios_store_host + "/us/app/id" + info.trackId;
  // Without a valid bundle ID and a link prefix the plain store page is the answer: track ID 123
  // gives the host followed by /us/app/id123.
  if (info.bundleId.empty() || !ConstSettings::IsValidAppId(info.bundleId, Platform::Ios) ||
      settings.ios_dynamic_link_prefix.empty()) {
    return page;
  }
  const auto& own = ApplicationInfo::GetCurrent();
  return settings.ios_dynamic_link_prefix + info.trackId + settings.ios_dynamic_link_domain + "/?link=" + page +
         "&ibi=" + info.bundleId + "&isi=" + info.trackId +
         "&utm_source=QELTargetAd&utm_medium=qel_lastpage&utm_campaign=" + (own ? own->trackId : "") + "&efr=1";
}

}  // namespace

HouseAd DefaultContent() {
  const QELSettingsData& settings = QELSettings::Settings();
  return {.headline = settings.publisher_name,
          .adText = kDefaultText,
          .destinationURL = Device::GetPlatform() == Platform::Android ? settings.publisher_android_page
                                                                       : settings.publisher_ios_page,
          .imageURL = settings.publisher_promo_image,
          .iconURL = settings.publisher_icon};
}

void Init() {
  // With the last update a day old the cache is used; after three days it is used only offline.
  // Without a usable cache the code goes on to the lookup, even offline.
  if ((!Utils::HasTimePassed(kUpdateTimePref, kRefreshDays) || !Device::IsOnline()) && TryInitFromCache()) return;
  // Handed over before the checks and the lookup, so that the early returns below still leave
  // something to show.
  Hand(DefaultContent());
  const auto& current = ApplicationInfo::GetCurrent();
  if (!current) {
    return Debug::Warning(kChannel, "Last Page Ad init failed: AppStore info of current Application not found");
  }
  if (current->artistId.empty()) {
    return Debug::Warning(kChannel, "Last Page Ad init failed: Acount ID for current Application not found");
  }
  auto& account = Global<State>().account;
  account = std::make_shared<AccountInfo>(Device::GetPlatform(), &OnMostImportantAppLoaded);
  account->LoadMostImportantApp(current->artistId);
}

bool TryInitFromCache() {
  const auto file = Folders::Cache() / kCacheFile;
  if (std::error_code error; !std::filesystem::exists(file, error)) return false;
  bool handed = false;
  Debug::Guard(kChannel, "Read Last Page Ad Content from Cache", [&] {
    const json cached = json::parse(ReadWholeFile(file));
    const HouseAd content{.headline = cached.value("headline", ""),
                          .adText = cached.value("adText", ""),
                          .destinationURL = cached.value("destinationURL", ""),
                          .imageURL = cached.value("imageURL", ""),
                          .iconURL = cached.value("iconURL", "")};
    // Missing keys read as empty strings, and only the destination is required: an ad without a
    // headline is still handed over.
    if (content.destinationURL.empty()) return;
    Hand(content);
    Debug::Log(kChannel, "Last Page Ad init from cache");
    handed = true;
  });
  return handed;
}

void OnMostImportantAppLoaded(const std::string& appId) {
  if (appId.empty()) return Fail("Target Application ID not found");
  const Platform platform = Device::GetPlatform();
  auto& loader = Global<State>().loader;
  loader = std::make_shared<ApplicationInfoLoader>(platform, &OnApplicationInfoLoaded);
  const std::string language = EnumName(LocalizationManager::GetLanguage());
  if (platform == Platform::Android) {
    // The ID belongs in the field that Destination requires: the bundle ID on Android, the track
    // ID on other platforms.
    loader->info.bundleId = appId;
    return loader->LoadAppInfo(
        ApplicationInfoLoader::GetAndroidAppInfoURL(appId, ApplicationInfoLoader::GetLanguageISO2(language, platform)));
  }
  loader->info.trackId = appId;
  loader->LoadAppInfo(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(
      appId, ApplicationInfoLoader::GetLanguageISO2(language, platform)));
}

void OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& info) {
  if (!info) return Fail("Target Application Info not loaded");
  const auto destination = Destination(*info);
  if (!destination) return;
  const HouseAd content{.headline = info->trackName,
                        .adText = ShortDescription(info->description),
                        .destinationURL = *destination,
                        .imageURL = info->ImageURL(),
                        .iconURL = info->artworkUrl100};
  // Stamped only after a link could be built, so a failed lookup does not count as an update and a
  // later Init can try again before two days are over.
  Utils::SetCurrentTimeToPref(kUpdateTimePref);
  Debug::Guard(kChannel, "Save Last Page Ad Content to cache", [&] {
    Hand(content);
    // TryInitFromCache reads these same five keys, so both sides must change together. Writing
    // comes after handing over, so a failed write does not cost this run its ad.
    const json cached{{"headline", content.headline},
                      {"adText", content.adText},
                      {"destinationURL", content.destinationURL},
                      {"imageURL", content.imageURL},
                      {"iconURL", content.iconURL}};
    WriteFileAtomically(Folders::Cache() / kCacheFile, cached.dump());
  });
}

}  // namespace QEL::ADS::LastPageAd
