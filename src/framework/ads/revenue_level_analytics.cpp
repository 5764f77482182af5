/*
 * Turns a growing measure of ad use into analytics events, by the levels of a remote table.
 * OnRemoteConfigUpdated fills the shared list, sorted from the largest threshold down; Collect
 * depends on that order and removes each level it has dealt with. A preference for each level name
 * remembers what was sent in earlier runs.
 */
#include "framework/ads/revenue_level_analytics.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/stable_sort.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/remote_config.h"
#include "framework/core/next_frame_call.h"

namespace QEL::ADS::RevenueLevelAnalytics {

using namespace engine;

namespace {

constexpr char kSentPrefix[] = "qelAdsAnalytic";

struct State {
  std::vector<std::pair<std::string, double>> config;
};

}  // namespace

void Init() { Services::RemoteConfig::Update(&OnRemoteConfigUpdated); }

void OnRemoteConfigUpdated() {
  // The key is QELAdsRevenueLevel on iOS and QELAdsDepthLevel elsewhere.
  const auto table = Services::RemoteConfig::GetDictionary("QELAds" + GetRevenueLevelKey() + "Level", {});
  if (table.empty()) return;
  std::vector<std::pair<std::string, double>> levels;
  for (const auto& [name, value] : table) {
    // Values that are neither whole nor real numbers are left out of the levels.
    if (const auto* whole = std::get_if<int64_t>(&value)) levels.emplace_back(name, static_cast<double>(*whole));
    if (const auto* real = std::get_if<double>(&value)) levels.emplace_back(name, *real);
  }
  StableSort(levels, [](const auto& level) { return -level.second; });
  Global<State>().config = std::move(levels);
}

void Collect(const AdImpression& meta) {
  auto& levels = Global<State>().config;
  const double measure =
      Device::GetPlatform() == Platform::Ios ? meta.lifetimeRevenue : static_cast<double>(meta.impressionDepth);
  // The first match is the highest level reached: with 10, 5 and 1 owed, a depth of 6 picks 5 and
  // leaves 10 and 1.
  const auto reached = std::ranges::find_if(levels, [&](const auto& level) { return level.second <= measure; });
  if (reached == levels.end()) return;
  const std::string key = kSentPrefix + reached->first;
  if (Preferences::GetInt(key) == 0) {
    Preferences::SetInt(key, 1);
    NextFrameCall::SavePrefs();
    AnalyticsManager::Log(reached->first, {{"value", meta.lifetimeRevenue}, {"currency", std::string("USD")}});
  }
  // Removed even when it was sent before; otherwise it would be found again at later impressions
  // and hide the lower levels.
  levels.erase(reached);
}

std::string GetRevenueLevelKey() { return Device::GetPlatform() == Platform::Ios ? "Revenue" : "Depth"; }

const std::vector<std::pair<std::string, double>>& Levels() { return Global<State>().config; }

}  // namespace QEL::ADS::RevenueLevelAnalytics
