#pragma once

#include <string>
#include <vector>

#include "engine/services/analytics.h"
#include "framework/analytics/analytics_fields.h"

/// Passes the events of the analytics bus to the analytics service, within its limits. Screen views are sampled by
/// run: one draw decides whether this run reports all of them or none.
namespace QEL::AnalyticsLog::AnalyticsServiceSink {

/// The remote setting that names the sampling factor.
inline constexpr char kScreenViewFactorKey[] = "\u0421uttingScreenViewEvent";
inline constexpr int screenViewReduceFactor = 10;

/// The start-up hook.
void Subscribe();
/// Draws again whether this run reports screen views.
void RefreshCollectScreenViewEvent();
bool CollectScreenView();
/// Sends the event. A screen view without the screen's name is lost, and logged as such.
void Log(const std::string& event, const AnalyticsFields& fields);
/// A field as the service takes it: texts trimmed and cut to 100 characters.
engine::AnalyticsParameter GetParameter(const std::string& key, const AnalyticsValue& value);

}  // namespace QEL::AnalyticsLog::AnalyticsServiceSink
