#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/app_options.h"
#include "engine/device/machine.h"

/// Facts about the device and this build of the game, and the few things that the game may ask of the device.
namespace engine::Device {

Platform GetPlatform();
/// Whether the platform is Android or iOS.
bool IsMobile();
/// The system's language as a lower-case code ("en", "ru"), unless the options give another.
std::string Language();
Hardware GetHardware();

Reachability GetReachability();
/// Whether any network is reachable.
bool IsOnline();

/// The part of the screen that nothing hides, in pixels.
Rect SafeArea();
/// Whether the screen may turn between landscape and portrait.
bool CanRotate();

/// The name by which stores know the game, and its version ("1.0.0").
std::string AppIdentifier();
std::string AppVersion();
/// Whether it was built for a debugger, without optimisation.
bool IsDevelopmentBuild();

/// The sleep timeouts that are not a number of seconds.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;
/// How long the screen stays on without a touch.
int SleepTimeout();
void SetSleepTimeout(int seconds);

/// The quality levels, from the lowest up. The game starts at the highest.
std::span<const std::string_view> QualityNames();
int QualityLevel();
/// A level that does not exist means the nearest that does.
void SetQualityLevel(int level);

/// One short buzz, where the device has a motor.
void Vibrate();

}  // namespace engine::Device
