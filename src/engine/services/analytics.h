#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/service.h"

namespace engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

/// Where analytics events go. The null back end sends nothing.
class Analytics {
 public:
  /// The standard event for a screen view, and its two parameters.
  static constexpr const char* kScreenView = "screen_view";
  static constexpr const char* kScreenClass = "screen_class";
  static constexpr const char* kScreenName = "screen_name";

  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& /*name*/, const std::vector<AnalyticsParameter>& /*parameters*/) {}
};

}  // namespace engine
