#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The kind of device that the game takes itself to be on.
enum class Platform { Desktop, Android, Ios };

/// How the app meets the machine.
enum class RunMode {
  /// A window, a sound device, and loading that takes as long as it takes.
  Live,
  /// No window and no sound device; it draws only when asked, and every run takes the same frames.
  Headless,
};

struct AppOptions {
  RunMode mode = RunMode::Headless;
  /// The content folders; an earlier one hides a later one's file of the same name.
  std::vector<std::filesystem::path> content;
  /// Holds saves and caches in place of the user's own folders.
  std::filesystem::path dataFolder;
  /// The scene that was asked for in place of the game's usual first one.
  std::string scene;
  /// The device's language as a code ("en", "ru"), in place of the system's.
  std::string language;
  Platform platform = Platform::Desktop;
  Vec2 size{1280, 720};
  bool fullscreen = false;
  uint64_t seed = 1;
  /// The date at the first frame.
  std::chrono::sys_seconds date = std::chrono::sys_days(std::chrono::year(2025) / 7 / 1) + std::chrono::hours(10);
};

}  // namespace engine
