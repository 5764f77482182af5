// Runs a track's building tools, its wave and decoration setters, and writes what they laid out as a template that the
// track uses, so that a race reads its layout rather than working it out as it loads.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>

#include "app/modules.h"
#include "engine/app.h"
#include "engine/content/built_in_content.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "games/slide-river/slide-race/track_tools.h"

// Only a fault in the list of options can throw outside the guard of the work, and it would show on the first run.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  std::string tools;
  std::string name = "Laid";
  std::filesystem::path file;
  CLI::App commandLine("Lays out a track with its tools and writes down what they placed.");
  commandLine.add_option("tools", tools, "The template that holds the tools, such as slide-race/track-tools")
      ->required();
  commandLine.add_option("file", file, "The template file to write")->required();
  commandLine.add_option("--name", name, "The name of the written template's object");
  CLI11_PARSE(commandLine, argc, argv);
  try {
    using namespace engine;
    App app({.content = BuiltInContent()}, app::AllModules());
    for (const SceneOperation load = Stage::LoadEmpty("Track"); !load.IsDone();) app.Frame(0);
    const Ref<Object> laid = Instantiate(Resources::Load<Template>(tools));
    const std::string text =
        fmt::format("# Laid out by the tools in {}: run tools/tracks/slide_race.py, which runs them.\n{}", tools,
                    ZoverOzura2::Track::LayOut(*laid, name));
    std::ofstream(file) << text;
    fmt::print("{}\n", file.string());
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
