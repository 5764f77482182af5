/*
 * Answers questions about the device from three sources: the app's options, the `Machine` service,
 * and settings kept here. The sleep timeout and quality level are remembered here because
 * `Machine` has no way to read them back.
 */
#include "engine/device/device.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/services/service.h"

namespace engine {
namespace {

// The index is the quality level, so the order must run from lowest to highest.
constexpr std::string_view kQualityNames[] = {"Low", "Medium", "High"};
constexpr int kHighestQuality = std::ssize(kQualityNames) - 1;

struct DeviceSettings {
  int sleepTimeout = Device::kSystemSleepTimeout;
  int qualityLevel = kHighestQuality;
};

}  // namespace

Platform Device::GetPlatform() { return App::Options().platform; }

bool Device::IsMobile() { return GetPlatform() != Platform::Desktop; }

std::string Device::Language() {
  const std::string& given = App::Options().language;
  // A language in the options wins over the machine's, and both are lowered, so "EN" becomes "en".
  return ToLower(given.empty() ? Service<Machine>().Language() : given);
}

Hardware Device::GetHardware() { return Service<Machine>().GetHardware(); }

Reachability Device::GetReachability() { return Service<Machine>().GetReachability(); }

bool Device::IsOnline() { return GetReachability() != Reachability::NotReachable; }

Rect Device::SafeArea() {
  const Insets insets = Service<Machine>().SafeInsets();
  // The second value is the upper right corner, not a size: a screen 1000 wide with insets of 40
  // at both sides spans 40 to 960.
  return {{insets.left, insets.bottom}, Screen::Size() - Vec2(insets.right, insets.top)};
}

bool Device::CanRotate() { return Service<Machine>().CanRotate(); }

std::string Device::AppIdentifier() { return "org.nombo.waterpark"; }

std::string Device::AppVersion() { return NOMBO_VERSION; }

bool Device::IsDevelopmentBuild() {
#ifdef __OPTIMIZE__
  return false;
#else
  return true;
#endif
}

int Device::SleepTimeout() { return Global<DeviceSettings>().sleepTimeout; }

void Device::SetSleepTimeout(int seconds) {
  Global<DeviceSettings>().sleepTimeout = seconds;
  Service<Machine>().SetSleepTimeout(seconds);
}

std::span<const std::string_view> Device::QualityNames() { return kQualityNames; }

int Device::QualityLevel() { return Global<DeviceSettings>().qualityLevel; }

void Device::SetQualityLevel(int level) {
  // With three levels, 7 becomes 2 and -1 becomes 0.
  Global<DeviceSettings>().qualityLevel = std::clamp(level, 0, kHighestQuality);
}

void Device::Vibrate() { Service<Machine>().Vibrate(); }

}  // namespace engine
