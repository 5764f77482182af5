/*
 * Reads the command line, runs the one subcommand it names and turns the answer into an exit code.
 * The options write straight into local variables, which the chosen command then receives. An
 * exception from anywhere in main ends in one of the handlers at the bottom, which print its
 * message.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/options.h"
#include "playtest/commands.h"

int main(int argc, char** argv) try {
  playtest::Settings settings;
  CLI::App commandLine("Plays Nombo's Water Park with no window", "playtest");
  app::AddOptions(commandLine, settings.app);
  commandLine.add_option("--trace", settings.trace, "Write what happens, one JSON object a line")->type_name("FILE");
  commandLine.add_option("--shots", settings.shots, "Save a picture every two game seconds")->type_name("DIR");
  // Fallthrough lets a shared option follow the subcommand, as in "check --trace out.json".
  // Subcommands inherit the setting when they are added, so it has to be set before them.
  commandLine.require_subcommand(1)->fallthrough();

  // Shared by play, voices and script, which is harmless because exactly one subcommand runs.
  std::string subject;
  float seconds = 60;
  const auto* scenes = commandLine.add_subcommand("scenes", "List the scenes");
  const auto* check = commandLine.add_subcommand("check", "Validate all content");
  auto* play = commandLine.add_subcommand("play", "Let a scripted child play");
  play->add_option("what", subject, "A scene's name, day or all")->required();
  auto* voices = commandLine.add_subcommand("voices", "List where two voices speak at once");
  voices->add_option("what", subject, "A scene's name, or all")->required();
  int rounds = 0;
  play->add_option("--rounds", rounds, "With all: play every game so many times in one run, and tell the memory")
      ->check(CLI::PositiveNumber);
  auto* script = commandLine.add_subcommand("script", "Follow a script of touches");
  script->add_option("file", subject, "The script, or - for standard input")->required();
  auto* monkey = commandLine.add_subcommand("monkey", "Touch the screen at random");
  bool thenMap = false;
  monkey->add_flag("--then-map", thenMap, "Then find the way to the map by touches, and fail if it is not found");
  auto* bench = commandLine.add_subcommand("bench", "Measure each scene");
  bool breakdown = false;
  bench->add_flag("--breakdown", breakdown, "Tell by call, page and object where the most calls and pixels went");
  for (CLI::App* timed : {monkey, bench}) {
    timed->add_option("--seconds", seconds, "How long, in game seconds (60)")->check(CLI::PositiveNumber);
  }
  // What counts is whether there is a code, not its value: a code of 0 ends the program here too.
  if (const auto exitCode = app::Parse(commandLine, argc, argv)) return *exitCode;

  // Opening the stream empties the file, and it closes at once. This is done once here, not per
  // session, since a command such as monkey may open several sessions with the same trace.
  if (!settings.trace.empty()) std::ofstream emptied(settings.trace);
  // A subcommand converts to true if it was given. One is required, so bench is what remains when
  // the others are false.
  const bool passed = *scenes   ? playtest::ListScenes(settings)
                      : *check  ? playtest::Check(settings)
                      : *play   ? playtest::Play(settings, subject, rounds)
                      : *voices ? playtest::CheckVoices(settings, subject)
                      : *script ? playtest::RunScript(settings, subject)
                      : *monkey ? playtest::Monkey(settings, seconds, thenMap)
                                : playtest::Bench(settings, seconds, breakdown);
  return passed ? 0 : 1;
} catch (const app::UsageError& error) {
  // Handlers are tried in order, so this one stands before the general one to keep its own exit
  // code.
  std::cerr << error.what() << '\n';
  return app::kUsageError;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
