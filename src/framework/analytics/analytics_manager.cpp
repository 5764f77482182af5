/*
 * Sends analytics events through one function to the subscribed sinks. The other forms of Log,
 * LogEvent and LogStartApplication only prepare the fields and end in the Log that takes them,
 * which checks the name, writes to the debug log when that is enabled and, on mobile, raises the
 * event. The shared Bus holds the subscribers and the game mode, and its constructor subscribes to
 * scene changes, which become screen events.
 */
#include "framework/analytics/analytics_manager.h"

#include "engine/core/global.h"
#include "engine/device/device.h"
#include "engine/scene/stage.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_names.h"

namespace QEL::AnalyticsManager {

using namespace engine;

namespace {

void LogScreenView(std::string_view /*previous*/, std::string_view scene) {
  if (scene == SceneManagement::none_scene) return;
  // Game mode 2 on FishingScene gives FishingScene_2; mode 0 leaves the name bare.
  std::string name = GameMode() > 0 ? fmt::format("{}_{}", scene, GameMode()) : std::string(scene);
  // Subscribers may change the name in place; emptying it keeps the screen from being logged.
  Debug::Guard(QELDebug::Analytics, "OnScreenViewLog", [&] { OnScreenViewLog().Raise(name, scene); });
  if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

struct Bus {
  int gameMode = 0;
  SharedEvent<const std::string&, const AnalyticsFields&> sinks;
  SharedEvent<std::string&, std::string_view> rewriters;

  Bus() { Stage::OnActiveSceneChanged().Add(&LogScreenView); }
};

}  // namespace

void Log(const EventName& name, const AnalyticsFields& fields) {
  const Bus& bus = Global<Bus>();
  // The limit counts bytes, not letters; an event whose name is outside it is dropped after the
  // error.
  if (name.text.empty() || name.text.size() > event_name_limit) {
    return Debug::Error(QELDebug::Analytics, "Invalid parameter name: Param names can be 1..{} characters long!",
                        event_name_limit);
  }
  if (Debug::IsEnabled(QELDebug::Analytics)) Debug::Log(QELDebug::Analytics, "{} {}", name.text, ToText(fields));
  if (Device::IsMobile()) Debug::Guard(QELDebug::Analytics, "Log Event", [&] { bus.sinks.Raise(name.text, fields); });
}

void Log(const EventName& name, const std::string& value) {
  Log(name, value.empty() ? AnalyticsFields() : AnalyticsFields{{kDefaultAnalyticsField, value}});
}

void Log(const EventName& name, std::string fieldName, AnalyticsValue value) {
  Log(name, AnalyticsFields{{std::move(fieldName), std::move(value)}});
}

// Parsing happens before Log and its guard, so a repeated field name throws to the caller.
void LogEvent(const EventName& name, std::string_view message) { Log(name, ParseAnalyticsFields(message)); }

void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

int GameMode() { return Global<Bus>().gameMode; }
void SetGameMode(int mode) { Global<Bus>().gameMode = mode; }

SharedEvent<const std::string&, const AnalyticsFields&>& OnLogEvent() { return Global<Bus>().sinks; }
SharedEvent<std::string&, std::string_view>& OnScreenViewLog() { return Global<Bus>().rewriters; }

}  // namespace QEL::AnalyticsManager
