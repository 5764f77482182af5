/*
 * Passes bus events to the engine's statistics as custom events under their own names. `Subscribe`
 * applies the iOS settings before it adds `Send`, which builds the parameters anew for each event.
 */
#include "framework/analytics/engine_analytics_sink.h"

#include "engine/device/device.h"
#include "engine/services/engine_analytics.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"

namespace QEL::EngineAnalyticsSink {

using namespace engine;

namespace {

std::vector<AnalyticsParameter> ParametersOf(const std::string& name, const AnalyticsFields& fields) {
  const bool isScreenView = name == EnumName(AnalyticsEvents::LogScreen);
  std::vector<AnalyticsParameter> parameters;
  // A screen view is reduced to its default field, renamed "screen". If it has none, the list
  // stays empty and the event is still sent.
  for (const AnalyticsField& field : fields) {
    if (!isScreenView) {
      std::visit([&](const auto& value) { parameters.push_back({field.name, value}); }, field.value);
    } else if (field.name == kDefaultAnalyticsField) {
      parameters.push_back({"screen", ToText(field.value)});
    }
  }
  return parameters;
}

void Send(const std::string& name, const AnalyticsFields& fields) {
  // The parameters are built inside the lambda, so a failure there falls under the same guard as
  // the call.
  Debug::Guard(QELDebug::Analytics, "Engine Analytics",
               [&] { Service<EngineAnalytics>().CustomEvent(name, ParametersOf(name, fields)); });
}

}  // namespace

void Subscribe() {
  AwakeStatic::Done();
  if (Device::GetPlatform() == Platform::Ios) {
    Service<EngineAnalytics>().limitUserTracking = true;
    Service<EngineAnalytics>().deviceStatsEnabled = false;
  }
  // Removing first prevents a second subscription when the hook runs again.
  AnalyticsManager::OnLogEvent().Remove(&Send);
  AnalyticsManager::OnLogEvent().Add(&Send);
}

}  // namespace QEL::EngineAnalyticsSink
