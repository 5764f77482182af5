#pragma once

#include <map>
#include <string>

namespace playtest {

/// Logs an error for each voice line that lacks a language, and for each clip that was never rendered or is older than
/// its source. The rule is in docs/content/sounds.md, and must agree with tools/sounds/library.py.
void CheckSoundRecords();

/// What each sound of the sources is, by its name: "voice" for a line, "music" for a tune, "ambience" for an effect
/// that loops, and "effect" for any other.
std::map<std::string, std::string> SoundGroups();

}  // namespace playtest
