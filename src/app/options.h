#pragma once

#include <optional>
#include <stdexcept>

#include "engine/app.h"

namespace CLI {
class App;
}

namespace app {

/// The exit code for a command line that makes no sense.
inline constexpr int kUsageError = 2;

/// A name on the command line that means nothing. Its text says what would be valid.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Adds the options that `nombo` and `playtest` share, and gives `options` the game's own content.
void AddOptions(CLI::App& commandLine, engine::AppOptions& options);
/// Reads the command line. Answers an exit code when the program is to end at once, having said why.
std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv);

/// Throws a `UsageError` when the running app has no such scene.
void RequireScene(const std::string& name);
/// Opens the boot scene, from which the game finds its own way. Throws when it cannot.
void Boot(engine::App& app);

}  // namespace app
