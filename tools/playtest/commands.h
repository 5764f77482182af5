#pragma once

#include <string>

#include "playtest/session.h"

// Each command answers whether all went well.

namespace playtest {

bool ListScenes(const Settings& settings);
/// Validates all content, and that each sound that the code names exists.
bool Check(const Settings& settings);
/// A scripted child plays a scene to its exit, the whole "day", or "all" the games.
/// With `rounds`, "all" plays every game that many times over in one run, and tells what the process holds after each.
bool Play(const Settings& settings, const std::string& what, int rounds = 0);
/// Follows the lines of a file, or of standard input for "-".
bool RunScript(const Settings& settings, const std::string& file);
/// Taps, drags, presses Escape and pauses at random. With `thenMap`, a grown-up then finds the way to the map by
/// touches, and not finding it within a few minutes is a failure.
bool Monkey(const Settings& settings, float seconds, bool thenMap = false);
/// Measures each scene, or the one that was asked for, over so many seconds of play. With `breakdown`, it also tells
/// where the draw calls and pixels of the frames with the most of them went.
bool Bench(const Settings& settings, float seconds, bool breakdown = false);

}  // namespace playtest
