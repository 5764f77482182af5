#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "framework/core/catched_exception.h"
#include "framework/core/collections.h"
#include "framework/core/editor_bridge.h"

namespace QEL::Utils {

/// Whether the code runs inside an editor: never.
constexpr bool isEditor() { return Utility::EditorBridge::isEditor(); }
inline engine::Platform GetTargetPlatform() { return Utility::EditorBridge::GetTargetPlatform(); }
inline std::string GetApplicationBundle(engine::Platform platform) {
  return Utility::EditorBridge::GetApplicationBundle(platform);
}

/// The random identifier of this installation, made and stored on first use.
std::string GetUID();
/// The text's MD5 digest as 32 hexadecimal digits. Any thread may call it.
std::string Md5Sum(std::string_view text);

/// Stores the present time in the preferences.
void SetCurrentTimeToPref(const std::string& prefKey);
/// Whether more than `delay` has passed since the stored time; `fallback` when none can be read.
bool HasTimePassed(const std::string& prefKey, std::chrono::seconds delay, bool fallback = true);
bool HasTimePassed(const std::string& prefKey, int days, bool fallback = true);

/// Writes the exception to the log under the prefix. Any thread may call it.
void LogException(std::exception_ptr caught, std::string_view prefix = "");

/// The speed that covers the distance in `duration`; 0 for no duration.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(engine::Vec3 current, engine::Vec3 target, float duration);

/// The text without its numeric character references ("&#39;").
std::string UnencodeHtml(std::string_view text);

}  // namespace QEL::Utils
