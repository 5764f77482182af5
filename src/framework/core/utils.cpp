#include "framework/core/utils.h"

#include <array>
#include <charconv>
#include <random>

#include "engine/core/time.h"
#include "engine/storage/md5.h"
#include "engine/storage/preferences.h"
#include "framework/core/next_frame_call.h"

namespace QEL::Utils {

using namespace engine;

namespace {

// A stored time counts ticks of 100 ns since the year 1. Its two top bits say what kind of time it is.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
constexpr std::chrono::sys_days kTickEpoch = std::chrono::year(1) / 1 / 1;
constexpr Ticks kLastTick = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - kTickEpoch;
constexpr int64_t kLocalTimeMarker = std::numeric_limits<int64_t>::min();
constexpr int64_t kTickMask = (int64_t{1} << 62) - 1;

Ticks TicksNow() { return Time::Date() - kTickEpoch; }

/// A random identifier of the standard form, version 4. It is drawn from the system's own unpredictable source, not
/// the game's seeded one: two players must never share one, and making it must not change what the game draws next.
std::string NewGuid() {
  std::random_device device;
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t word = device();
    for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
  std::string guid;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) guid += '-';
    guid += fmt::format("{:02x}", bytes[i]);
  }
  return guid;
}

}  // namespace

std::string GetUID() {
  if (Preferences::GetString("UID").empty()) {
    Preferences::SetString("UID", NewGuid());
    NextFrameCall::SavePrefs();
  }
  return Preferences::GetString("UID");
}

std::string Md5Sum(std::string_view text) { return Md5(text); }

void SetCurrentTimeToPref(const std::string& prefKey) {
  Preferences::SetString(prefKey, std::to_string(TicksNow().count() | kLocalTimeMarker));
  NextFrameCall::SavePrefs();
}

bool HasTimePassed(const std::string& prefKey, std::chrono::seconds delay, bool fallback) {
  const std::string text = Preferences::GetString(prefKey);
  int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  const Ticks then(stored & kTickMask);
  if (error != std::errc() || end != text.data() + text.size() || then >= kLastTick) return fallback;
  return std::chrono::ceil<std::chrono::seconds>(TicksNow() - then) > delay;
}

bool HasTimePassed(const std::string& prefKey, int days, bool fallback) {
  return HasTimePassed(prefKey, std::chrono::days(days), fallback);
}

void LogException(std::exception_ptr caught, std::string_view prefix) {
  CatchedException::Log(prefix, std::move(caught));
}

float CalcMultiplier(float current, float target, float duration) {
  return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float CalcMultiplier(Vec3 current, Vec3 target, float duration) {
  return CalcMultiplier(0.f, glm::distance(current, target), duration);
}

std::string UnencodeHtml(std::string_view text) {
  std::string plain;
  for (;;) {
    const size_t begin = text.find("&#");
    const size_t end = text.find(';', begin);
    if (end == std::string_view::npos) return plain.append(text);
    plain.append(text.substr(0, begin));
    text.remove_prefix(end + 1);
  }
}

}  // namespace QEL::Utils
