#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "engine/app.h"
#include "engine/core/trace.h"
#include "engine/engine.h"

namespace playtest {

/// The command line, less the command itself.
struct Settings {
  engine::AppOptions app;
  std::filesystem::path trace;
  std::filesystem::path shots;
};

/// One run of the real game with no window, at 60 frames a second of its own time. It records the trace and the
/// pictures that the settings ask for, and counts the errors in the log.
class Session : public engine::Owner {
 public:
  static constexpr float kFrame = 1.f / 60;

  /// Makes the app; `Boot` starts it. Without a data folder it has an empty save of its own.
  explicit Session(Settings settings);
  ~Session() override;

  void Boot();
  /// Boots, and runs until the scene that was asked for is open and in full view. Throws if it never is.
  void BootIntoScene();

  void Step();
  void Play(float seconds);
  /// Runs until the condition holds or the game quits, and answers whether it held in time.
  bool PlayUntil(const std::function<bool()>& condition, float seconds);

  /// Ends the app, and answers whether no error was logged.
  bool Finish();

 private:
  void Record(const engine::TraceEntry& entry, std::string_view level = {});
  void Hear(engine::LogLevel level, std::string_view text);
  void TakeDueShot();
  /// The game, until the session finishes.
  engine::App& Running();

  Settings _settings;
  std::filesystem::path _scratch;
  std::ofstream _trace;
  float _now = 0;
  int _errors = 0;
  int _shotCount = 0;
  std::map<std::string, std::string> _soundGroups;  // read when the first sound is traced
  engine::LogListener _listener;
  std::optional<engine::App> _app;
};

/// Whether the screen is in full view, with no scene change under way.
bool IsSettled();

}  // namespace playtest
