#pragma once

namespace playtest {

/// Logs an error for each sound that the game's sources name and the content lacks.
///
/// A text in the sources counts as a sound's name when it has a speaker's or an effect's prefix ("n-48", "fx-9"), is
/// the first argument of `PlaySound`, `PlayMusic` or `GetSoundByName`, or is a constant whose name ends in Sound,
/// Voice, Line or Music.
void CheckSoundsInCode();

}  // namespace playtest
