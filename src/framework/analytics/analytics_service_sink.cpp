/*
 * Forwards events from the analytics bus to the analytics service. `Subscribe` puts `Log` on the
 * bus and makes the first sampling draw; each update of the remote values draws again. The result
 * sits in the global `State`, where `Log` consults it for screen views alone. Those go out under
 * the service's own screen event, while other events keep their name, cut to the limit, and pass
 * their fields through `GetParameter`.
 */
#include "framework/analytics/analytics_service_sink.h"

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/services/remote_values.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/debug.h"

namespace QEL::AnalyticsLog::AnalyticsServiceSink {

using namespace engine;

namespace {

constexpr size_t kTextLimit = 100;
constexpr char kScreenClass[] = "game.scene";

struct State {
  bool collectScreenView = true;
};

}  // namespace

void Subscribe() {
  Debug::Log(QELDebug::Analytics, "Analytics service sink initialised");
  // Removing first keeps a single subscription when the hook runs twice; otherwise each event
  // would be sent twice.
  AnalyticsManager::OnLogEvent().Remove(&Log);
  AnalyticsManager::OnLogEvent().Add(&Log);
  RefreshCollectScreenViewEvent();
  Service<RemoteValues>().onUpdated.Remove(&RefreshCollectScreenViewEvent);
  Service<RemoteValues>().onUpdated.Add(&RefreshCollectScreenViewEvent);
}

void RefreshCollectScreenViewEvent() {
  const auto factor = static_cast<int>(Service<RemoteValues>().GetInt(kScreenViewFactorKey, screenViewReduceFactor));
  // A factor of 1 or less, negative ones included, keeps all screen views and makes no draw.
  Global<State>().collectScreenView = factor <= 1 || Random().Range(1, factor + 1) == 1;
}

bool CollectScreenView() { return Global<State>().collectScreenView; }

void Log(const std::string& event, const AnalyticsFields& fields) {
  const std::string name = event.substr(0, AnalyticsManager::event_name_limit);
  try {
    std::vector<AnalyticsParameter> parameters;
    if (fields.empty()) return Service<Analytics>().LogEvent(name, parameters);
    if (name != EnumName(AnalyticsEvents::LogScreen)) {
      for (const AnalyticsField& field : fields) parameters.push_back(GetParameter(field.name, field.value));
      return Service<Analytics>().LogEvent(name, parameters);
    }
    if (!CollectScreenView()) return;
    const auto screen = std::ranges::find(fields, kDefaultAnalyticsField, &AnalyticsField::name);
    if (screen == fields.end()) throw std::invalid_argument("a screen view without the field \"message\"");
    parameters.push_back({Analytics::kScreenClass, std::string(kScreenClass)});
    parameters.push_back({Analytics::kScreenName, ToText(screen->value)});
    for (const AnalyticsField& field : fields) {
      // Comparing addresses rather than names leaves out just the field found above, which has
      // already been sent as the screen's name.
      if (&field != &*screen) parameters.push_back(GetParameter(field.name, field.value));
    }
    Service<Analytics>().LogEvent(Analytics::kScreenView, parameters);
  } catch (...) {
    // The failure ends here because an exception that left `Log` would end the raise and keep the
    // event from later subscribers.
    Debug::Exception(QELDebug::Analytics, "The event " + name + " is lost");
  }
}

AnalyticsParameter GetParameter(const std::string& key, const AnalyticsValue& value) {
  if (const auto* whole = std::get_if<int>(&value)) return {key, int64_t{*whole}};
  if (const auto* real = std::get_if<float>(&value)) return {key, double{*real}};
  if (const auto* real = std::get_if<double>(&value)) return {key, *real};
  // Trimming comes before the cut, so blanks use up none of the limit: three spaces and 100
  // letters keep all 100 letters, not 97.
  return {key, std::string(Trimmed(std::get<std::string>(value))).substr(0, kTextLimit)};
}

}  // namespace QEL::AnalyticsLog::AnalyticsServiceSink
