#pragma once

namespace playtest {

/// Logs an error for each voice line that lacks a language, and for each clip that was never rendered or is older than
/// its source. The rule is in docs/content/sounds.md, and must agree with tools/sounds/library.py.
void CheckSoundRecords();

}  // namespace playtest
