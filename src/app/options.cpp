/*
 * Ties the command line to the app's options and starts the game from them. `AddOptions` has to
 * come first, as it declares what `Parse` then reads and binds each option to a field or a small
 * callback that fills it. `RequireScene` and `Boot` follow once the app exists, and report failure
 * by throwing.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

#include "engine/content/built_in_content.h"
#include "engine/scene/stage.h"

namespace app {
namespace {

using namespace engine;

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

Vec2 ParseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char rest = 0;
  // Five digits at most are read for a side, which keeps the number well inside an int. The
  // trailing %c catches leftovers: "1280x720" fills two values and passes, "1280x720p" fills three
  // and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < kSmallestSide ||
      std::max(width, height) > kLargestSide) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each {} to {}", kSmallestSide, kLargestSide));
  }
  return {width, height};
}

}  // namespace

void AddOptions(CLI::App& commandLine, AppOptions& options) {
  options.content = BuiltInContent();
  const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
  // The membership check below runs before this callback, so a name added to that list must also
  // be one that `ParseEnum` knows, or there is nothing to dereference.
  const auto setPlatform = [&options](const std::string& name) { options.platform = *ParseEnum<Platform>(name); };
  const auto addContent = [&options](const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
      // The fixtures' art was baked by the build, into a folder of its own.
      std::error_code missing;
      // With an error code given, a folder that cannot be compared counts as a different one
      // instead of throwing.
      const bool isFixtures = std::filesystem::equivalent(folder, FixtureContent().front(), missing);
      const auto added = isFixtures ? FixtureContent() : std::vector<std::filesystem::path>{folder};
      // Each folder goes to the front, so `--content a --content b` gives b, a and then the
      // built-in content.
      options.content.insert(options.content.begin(), added.begin(), added.end());
    }
  };

  commandLine.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
  commandLine.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")->type_name("WxH");
  commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  commandLine.add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"en", "ru"}));
  commandLine.add_option_function<std::string>("--platform", setPlatform, "Behave as on this kind of device")
      ->check(CLI::IsMember({"desktop", "android", "ios"}));
  commandLine.add_option("--data", options.dataFolder, "Keep saves and caches here")->type_name("DIR");
  commandLine.add_option("--seed", options.seed, "Seed the random source")->type_name("N");
  // One folder for each `--content`; the option is repeated for more.
  commandLine.add_option_function<std::vector<std::string>>("--content", addContent, "More content, such as fixtures")
      ->type_name("DIR")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory.description(""));
}

std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv) {
  commandLine.failure_message(CLI::FailureMessage::help);
  try {
    commandLine.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a `ParseError`, with exit code 0. The library's various
    // other codes all become `kUsageError`.
    return commandLine.exit(error) == 0 ? 0 : kUsageError;
  }
}

void RequireScene(const std::string& name) {
  if (Stage::Exists(name)) return;
  throw UsageError(fmt::format("There is no scene '{}'. There are: {}", name, fmt::join(Stage::SceneNames(), ", ")));
}

void Boot(App& app) {
  // The chosen scene is only checked here; the boot scene is started either way.
  const std::string& first = App::Options().scene;
  if (!first.empty()) RequireScene(first);
  if (!app.Start("InitScene")) throw std::runtime_error("The game cannot start.");
}

}  // namespace app
