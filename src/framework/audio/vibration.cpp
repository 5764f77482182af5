/*
 * Passes vibration requests to an Android class through the native bridge and keeps the player's
 * switch for them. The three calls at the end share one helper, which drops them when the platform
 * is wrong or vibration is off. One global state holds the switch, read from the preferences on
 * first use, and a flag that a failed call sets.
 */
#include "framework/audio/vibration.h"

#include <fmt/format.h>

#include <optional>

#include "engine/device/device.h"
#include "engine/services/native_bridge.h"
#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"

namespace QEL::Vibration {

using namespace engine;

namespace {

struct State {
  /// Empty until the stored switch is first needed.
  std::optional<bool> enabled;
  bool plugInFailed = false;
  SafeEvent<bool> onVibroEnabled;
};

void CallPlugIn(const std::string& method, const std::vector<NativeArgument>& arguments) {
  if (!IsAllowPlatform(Device::GetPlatform()) || !IsEnabled()) return;
  const std::string className(native_android_class_name);
  NativeBridge& bridge = Service<NativeBridge>();
  const auto call = [&] { bridge.CallStatic(className, method, arguments); };
  // HasClass is asked first, so a missing class ends the test before the call is made. Either
  // failure makes IsEnabled false, which turns later calls away above.
  Global<State>().plugInFailed =
      !bridge.HasClass(className) ||
      !CatchedException::Guard(fmt::format("Vibration: {} class not found!\n", className), call);
}

}  // namespace

bool IsAllowPlatform(Platform platform) { return platform == Platform::Android; }

bool IsEnabled() {
  State& state = Global<State>();
  // A key that is not stored counts as 1, so vibration starts switched on.
  if (!state.enabled) state.enabled = Preferences::GetInt(settings_enabled, 1) == 1;
  return *state.enabled && !state.plugInFailed;
}

void SetEnabled(bool enabled, bool saveSettings) {
  if (saveSettings) {
    Preferences::SetInt(settings_enabled, enabled ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Set before the listeners run, so that one asking IsEnabled does not get the old switch.
  Global<State>().enabled = enabled;
  for (const auto& listener : OnVibroEnabled().GetInvocationList()) {
    CatchedException::Guard("Vibration", [&] { listener(enabled); });
  }
}

SafeEvent<bool>& OnVibroEnabled() { return Global<State>().onVibroEnabled; }

void Vibrate(int64_t milliseconds) { CallPlugIn("Vibrate", {milliseconds}); }
void VibratePattern(std::vector<int64_t> pattern) { CallPlugIn("VibratePattern", {std::move(pattern)}); }
void Cancel() { CallPlugIn("Stop", {}); }

}  // namespace QEL::Vibration
