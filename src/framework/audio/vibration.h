#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/app_options.h"
#include "framework/core/safe_event.h"

/// The device's motor, reached through the Android plug-in, and the player's switch for it.
namespace QEL::Vibration {

inline constexpr std::string_view native_android_class_name = "com.rerozavuzo.nativevibration.Vibration";
/// The key of the stored switch.
inline constexpr std::string_view settings_enabled = "vibroEnabled";

/// Whether that platform can vibrate at all.
bool IsAllowPlatform(engine::Platform platform);

/// False for the rest of the run once the plug-in has been found missing or has failed.
bool IsEnabled();
void SetEnabled(bool enabled, bool saveSettings);
/// Told each time the switch is set.
SafeEvent<bool>& OnVibroEnabled();

void Vibrate(int64_t milliseconds);
/// The pattern goes to the plug-in as it is.
void VibratePattern(std::vector<int64_t> pattern);
void Cancel();

}  // namespace QEL::Vibration
