#pragma once

#include "engine/services/analytics.h"

namespace engine {

/// The engine's own usage statistics, a service apart from `Analytics`. The null back end sends nothing.
class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  virtual void CustomEvent(const std::string& /*name*/, const std::vector<AnalyticsParameter>& /*parameters*/) {}

  // What a back end must heed.
  bool limitUserTracking = false;
  bool deviceStatsEnabled = true;
};

}  // namespace engine
