/*
 * Builds store links and icon cache paths from app ids, which are checked before they are joined
 * to either. A request for the app's own page finds the alias first, then passes through
 * GetUTMLink, which lets GetMarketURL choose the link by platform before it adds tracking. Failure
 * travels as an empty string: a badly formed alias gives an empty market link, and GetUTMLink
 * returns that untouched. Nothing is kept between calls, so settings, device and store record are
 * read anew.
 */
#include "framework/store/const_settings.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/folders.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/store/application_info.h"

namespace QEL::ConstSettings {

using namespace engine;

namespace {

constexpr char kOwnSource[] = "VodeVazo";
constexpr char kOwnMedium[] = "qel_referral";

}  // namespace

unsigned GetVersionNumber(std::string_view version) {
  std::string digits(version);
  // The separators go first because from_chars stops at the first character that is no digit:
  // "2.10b" becomes "210" and reads as 210, where the raw text would stop at 2.
  std::erase_if(digits, [](char each) { return each < '0' || each > '9'; });
  unsigned number = 1;  // a failed reading leaves it alone
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

unsigned GetVersionNumber() { return GetVersionNumber(Device::AppVersion()); }

bool IsValidTrackId(std::string_view id) {
  // all_of is true for an empty range, hence the separate test. The unsigned char keeps bytes
  // above 127 from reaching isdigit as negative values, which it does not allow.
  return !id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsValidAppId(std::string_view id, Platform platform) {
  return !id.empty() && std::ranges::all_of(id, [platform](unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '_' || (c == '-' && platform == Platform::Ios);
  });
}

bool IsValidDeveloperPage(std::string_view page) {
  for (const std::string_view form : {"store/apps/dev?id=", "store/apps/developer?id="}) {
    if (!page.starts_with(form)) continue;
    const std::string_view id = page.substr(form.size());
    // The length tells which form matched, 18 characters against 24. No page can match both, since
    // "dev" is followed by "?" in one and by "e" in the other.
    if (form.size() == std::string_view("store/apps/dev?id=").size()) return IsValidTrackId(id);
    return !id.empty() && std::ranges::all_of(id, [](unsigned char c) {
      return std::isalnum(c) != 0 || c == '+' || c == '.' || c == '_' || c == '-';
    });
  }
  return false;
}

std::string GetApplicationAlias() { return GetApplicationAlias(Device::GetPlatform()); }

std::string GetApplicationAlias(Platform platform) {
  if (platform != Platform::Ios) return Device::AppIdentifier();
  const auto& record = ApplicationInfo::GetCurrent();
  // The record counts only when it belongs to this very bundle, and its id must be plain digits,
  // as it ends up inside links.
  if (record && record->bundleId == Device::AppIdentifier() && IsValidTrackId(record->trackId)) return record->trackId;
  return "";
}

std::string GetMarketURL(std::string_view alias) {
  if (alias.size() < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return "";
  }
  const Platform platform = Device::GetPlatform();
  if (platform == Platform::Desktop) return "";
  if (platform == Platform::Ios) {
    const std::string& host = QELSettings::Settings().ios_store_host;
    return host.empty() || !IsValidTrackId(alias) ? "" : host + "/us/app/id" + std::string(alias);
  }
  return IsValidAppId(alias, platform) ? "market://details?id=" + std::string(alias) : "";
}

std::string GetUTMLink(std::string_view alias, std::string_view source, std::string_view medium,
                       std::string_view campaign, std::string_view bundleName) {
  std::string market = GetMarketURL(alias);
  if (market.empty() || source.empty()) return market;
  const Platform platform = Device::GetPlatform();
  if (platform == Platform::Android) {
    // The referrer is a single parameter that holds pairs of its own, so their "=" and "&" are
    // written as %3D and %26. A bare "&" would end the referrer early and lose the medium and
    // campaign.
    std::string link = market + "&referrer=utm_source%3D" + std::string(source);
    if (!medium.empty()) link += "%26utm_medium%3D" + std::string(medium);
    if (!campaign.empty()) link += "%26utm_campaign%3D" + std::string(campaign);
    return link;
  }
  const QELSettingsData& settings = QELSettings::Settings();
  if (platform != Platform::Ios || settings.ios_dynamic_link_prefix.empty()) return market;
  // A market link that is not empty has already proved the alias to be digits and the store host
  // to be set. Prefix, alias and domain are joined with nothing between them, so any punctuation
  // there has to come from the settings.
  std::string link = settings.ios_dynamic_link_prefix + std::string(alias) + settings.ios_dynamic_link_domain +
                     "/?link=" + settings.ios_store_host + "/app/apple-store/id" + std::string(alias);
  if (!bundleName.empty() && IsValidAppId(bundleName, platform)) {
    link += "&ibi=" + std::string(bundleName) + "&isi=" + std::string(alias);
  }
  link += "&utm_source=" + std::string(source);
  if (!medium.empty()) link += "&utm_medium=" + std::string(medium);
  if (!campaign.empty()) link += "&utm_campaign=" + std::string(campaign);
  return link + "&efr=1";
}

std::string GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  return GetUTMLink(alias, kOwnSource, kOwnMedium, {}, alias);
}

std::optional<std::filesystem::path> GetStorageIconPath(std::string_view alias) {
  if (alias.empty()) return std::nullopt;
  const auto folder = Folders::Data() / cacheIconsFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Debug::Error(QELDebug::Game, "Create storage icon: {}", error.message());
    return std::nullopt;
  }
  // Only the part before the first slash names the file: "com.a.b/promo" gives "com.a.b.png".
  // Without a slash, find returns npos and the whole alias is taken.
  const std::string_view name = alias.substr(0, alias.find('/'));
  // The iOS form is asked for on every platform because it is the wider one, which also admits
  // hyphens.
  if (!IsValidAppId(name, Platform::Ios)) return std::nullopt;  // a name, never a path
  return folder / (std::string(name) + ".png");
}

}  // namespace QEL::ConstSettings
