/*
 * Turns the command line into options, builds the game from its modules, opens the window, boots
 * the game and runs it until the window's loop returns. A standard exception thrown on the way
 * ends as one line on standard error and an exit code.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

#include "app/modules.h"
#include "app/options.h"
#include "engine/device/window.h"

namespace {

/// The date and time of day on the player's own clock.
std::chrono::sys_seconds LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // At UTC+3 the offset is 10800 seconds, so noon UTC is stored as 15:00.
  return std::chrono::sys_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

}  // namespace

int main(int argc, char** argv) try {
  engine::AppOptions options{.mode = engine::RunMode::Live, .seed = std::random_device()(), .date = LocalDate()};
  CLI::App commandLine("Nombo's Water Park", "nombo");
  app::AddOptions(commandLine, options);
  if (const auto exitCode = app::Parse(commandLine, argc, argv)) return *exitCode;

  engine::App game(options, app::AllModules());
  // Checked before the window opens, so a misspelt scene ends with a message alone.
  if (!options.scene.empty()) app::RequireScene(options.scene);
  engine::Window::Open();
  app::Boot(game);
  engine::Window::Run(game);
  return 0;
} catch (const app::UsageError& error) {
  std::cerr << error.what() << '\n';
  return app::kUsageError;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
