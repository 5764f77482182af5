#pragma once

#include <optional>
#include <string>

#include "engine/services/ad_manager.h"
#include "framework/store/application_info.h"

/// Fills the ad network's house ad, shown when no network has one, with a link to the maker's first-listed app. What
/// it finds is cached for 2 days; every failure leaves the last good content.
namespace QEL::ADS::LastPageAd {

void Init();
/// Hands the cached content to the network; false without a cache that has a destination.
bool TryInitFromCache();
void OnMostImportantAppLoaded(const std::string& appId);
void OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& info);
/// The content before any network work: the publisher's own, from the settings.
engine::HouseAd DefaultContent();

}  // namespace QEL::ADS::LastPageAd
