#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/ad_manager.h"

/// One analytics event per install when what the player's ads have earned (on iOS) or how many have been seen
/// (elsewhere) first reaches each level of a remotely configured table.
namespace QEL::ADS::RevenueLevelAnalytics {

/// Reads the table once remote values are in use.
void Init();
/// Reads the table now; none leaves the levels as they were.
void OnRemoteConfigUpdated();
/// Called for every impression: reports the highest level reached that is still owed, at most one an impression.
void Collect(const engine::AdImpression& meta);
/// "Revenue" on iOS, "Depth" elsewhere.
std::string GetRevenueLevelKey();
/// The levels still owed, largest threshold first.
const std::vector<std::pair<std::string, double>>& Levels();

}  // namespace QEL::ADS::RevenueLevelAnalytics
