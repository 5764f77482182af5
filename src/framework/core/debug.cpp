/*
 * Decides whether a channel's information lines are written, and puts the channel's tag on log
 * text. One atomic switch per channel overrides a default that is worked out at each question
 * rather than stored. The header's `Log` asks `IsEnabled` first, while its warnings and errors are
 * written whatever the switch says.
 */
#include "framework/core/debug.h"

#include <atomic>

#include "engine/core/global.h"
#include "engine/device/device.h"
#include "framework/core/settings.h"

namespace QEL::Utility::QELDebugExtensions {
namespace {

// `Default` comes first, so a value-initialised switch starts there.
enum class Switch : char { Default, On, Off };

/// By channel number; the numbers have a gap.
struct Switches : std::array<std::atomic<Switch>, static_cast<size_t>(QELDebug::Localization) + 1> {};

// `at` throws `std::out_of_range` for a number past `Localization`.
std::atomic<Switch>& SwitchOf(QELDebug channel) { return engine::Global<Switches>().at(static_cast<size_t>(channel)); }

bool IsOnByDefault(QELDebug channel) {
  switch (channel) {
    case QELDebug::Audio:
      return QELSettings::Settings().audio_controller_debug;
    case QELDebug::SceneLoader:
      return QELSettings::Settings().scene_loader_debug;
    case QELDebug::Analytics:
      return false;
    default:
      return engine::Device::IsDevelopmentBuild();
  }
}

}  // namespace

bool IsEnabled(QELDebug channel) {
  const Switch state = SwitchOf(channel);
  return state == Switch::Default ? IsOnByDefault(channel) : state == Switch::On;
}

void SetEnabled(QELDebug channel, bool enabled) { SwitchOf(channel) = enabled ? Switch::On : Switch::Off; }

void ForceAllChannels(bool force) {
  // Ending the force goes to `Default`, not to the former state, so it also drops what
  // `SetEnabled` chose before.
  for (auto& each : engine::Global<Switches>()) each = force ? Switch::On : Switch::Default;
}

std::string Tagged(QELDebug channel, std::string_view text) {
  return fmt::format("QEL {} ► {}", engine::EnumName(channel), text);
}

void Exception(QELDebug channel, std::string_view operation, std::exception_ptr caught) {
  CatchedException::Log(Tagged(channel, operation), std::move(caught));
}

}  // namespace QEL::Utility::QELDebugExtensions
