#pragma once

namespace QEL {

/// The group in which a sound plays: its index among the settings' `audio_groups`.
enum class StreamGroup { FX = 0, VOICE = 1, MUSIC = 2 };

}  // namespace QEL
