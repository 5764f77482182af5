#pragma once

#include <string>
#include <vector>

#include "playtest/players/players.h"
#include "playtest/session.h"

// Each command answers whether all went well.

namespace playtest {

bool ListScenes(const Settings& settings);
/// Validates all content, and that each sound that the code names exists.
bool Check(const Settings& settings);
/// A scripted child plays a scene to its exit, the whole "day", or "all" the games.
/// With `rounds`, "all" plays every game that many times over in one run, and tells what the process holds after each.
bool Play(const Settings& settings, const std::string& what, int rounds = 0);
/// A scripted child plays one scene to its exit.
bool PlayScene(Settings settings, const Player& player);
/// Two voice lines that were heard at once, with their times in seconds.
struct TwoVoices {
  std::string run;  // the scene played, the seed and the language
  std::string scene;
  std::string first, second;
  float firstStart, firstEnd, secondStart, secondEnd;

  std::string Text() const;
};

/// The moments of a trace at which two voices are heard at once, each with the name of its run.
std::vector<TwoVoices> OverlapsIn(const std::filesystem::path& trace, const std::string& run);
/// Plays a scene with seeds 1 to 3, in English and in Russian, and lists each moment at which two voices are heard at
/// once. `passed` becomes false if a run logs an error or does not finish.
std::vector<TwoVoices> HearVoices(const Settings& settings, const Player& player, bool& passed);
/// The same for a scene, or "all" that have a player, printing each moment.
bool CheckVoices(const Settings& settings, const std::string& what);
/// Follows the lines of a file, or of standard input for "-".
bool RunScript(const Settings& settings, const std::string& file);
/// Taps, drags, presses Escape and pauses at random. With `thenMap`, a grown-up then finds the way to the map by
/// touches, and not finding it within a few minutes is a failure.
bool Monkey(const Settings& settings, float seconds, bool thenMap = false);
/// Measures each scene, or the one that was asked for, over so many seconds of play. With `breakdown`, it also tells
/// where the draw calls and pixels of the frames with the most of them went.
bool Bench(const Settings& settings, float seconds, bool breakdown = false);

}  // namespace playtest
