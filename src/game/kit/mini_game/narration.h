#pragma once

#include <string_view>

#include "engine/core/routine.h"

namespace Game {

/// The clip's length and a breath after it: how long a step that follows a voice line waits.
float SecondsToSay(std::string_view clip);

/// Plays the clip among the effects: `co_await Say("n-7")`. The wait is as long when the sound is switched off.
engine::Wait Say(std::string_view clip);

/// A gull calls every few seconds, until the routine is stopped.
engine::Routine BirdCalls();

}  // namespace Game
