#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "framework/core/catched_exception.h"

namespace engine {
class Object;
}

namespace QEL {
namespace Utility {

/// The channels of the log.
enum class QELDebug {
  Game = 0,
  ADS = 1,
  Audio = 2,
  Analytics = 3,
  AssetBundles = 4,
  SceneLoader = 6,
  Localization = 7
};

/// Log lines under a channel's tag: "QEL Audio ► ...". Once the app has started, any thread may write them.
namespace QELDebugExtensions {

/// Whether the channel's information is written: by its switch, else by the settings or the kind of build.
bool IsEnabled(QELDebug channel);
void SetEnabled(QELDebug channel, bool enabled);

/// The text with the channel's tag in front.
std::string Tagged(QELDebug channel, std::string_view text);

/// Writes information, if the channel is on.
template <class... Args>
void Log(QELDebug channel, fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled(channel)) engine::Log::Info("{}", Tagged(channel, fmt::format(format, std::forward<Args>(args)...)));
}

/// The same, after the name of the target's type.
template <class Target>
void LogFor(QELDebug channel, const Target& target, std::string_view message) {
  if (IsEnabled(channel)) Log(channel, "{}{}", ShortTypeName(typeid(target)), message);
}

template <class... Args>
void Warning(QELDebug channel, fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Warning("{}", Tagged(channel, fmt::format(format, std::forward<Args>(args)...)));
}

template <class... Args>
void Error(QELDebug channel, fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Error("{}", Tagged(channel, fmt::format(format, std::forward<Args>(args)...)));
}

/// Writes the failure of an operation; by default, the exception that is being handled.
void Exception(QELDebug channel, std::string_view operation, std::exception_ptr caught = std::current_exception());

/// Runs `work`. If it throws, writes that as the operation's failure and answers false.
template <class Work>
bool Guard(QELDebug channel, std::string_view operation, Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    Exception(channel, operation);
    return false;
  }
}

/// Switches every channel on, or returns every channel to its default.
void ForceAllChannels(bool force);

}  // namespace QELDebugExtensions
}  // namespace Utility

using Utility::QELDebug;
namespace Debug = Utility::QELDebugExtensions;

}  // namespace QEL
