#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "framework/analytics/analytics_fields.h"
#include "framework/analytics/shared_event.h"

namespace QEL {

/// The standard events.
enum class AnalyticsEvents {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

/// The one way out for analytics events. Only on a mobile platform do they reach the sinks.
/// From its first use it also reports every change of the active scene. After that, any thread may subscribe.
namespace AnalyticsManager {

inline constexpr size_t event_name_limit = 40;

/// An event's name, given as a text or as the member of an enumeration.
struct EventName {
  EventName(std::string name) : text(std::move(name)) {}
  EventName(const char* name) : text(name) {}
  template <class E>
    requires std::is_enum_v<E>
  EventName(E member) : text(engine::EnumName(member)) {}

  std::string text;
};

/// Hands the event to the sinks. A name that is empty or too long is an error.
void Log(const EventName& name, const AnalyticsFields& fields = {});
/// With the one field "message", unless the value is empty.
void Log(const EventName& name, const std::string& value);
void Log(const EventName& name, std::string fieldName, AnalyticsValue value);
/// With the fields that the message spells out; see `ParseAnalyticsFields`.
void LogEvent(const EventName& name, std::string_view message = {});
void LogStartApplication();

/// When above 0, it is appended to the names of screens: "Map_3".
int GameMode();
void SetGameMode(int mode);

/// The sinks.
SharedEvent<const std::string&, const AnalyticsFields&>& OnLogEvent();
/// Those who may change a screen's name, or empty it to keep it unreported. The second argument is the scene.
SharedEvent<std::string&, std::string_view>& OnScreenViewLog();

}  // namespace AnalyticsManager
}  // namespace QEL
