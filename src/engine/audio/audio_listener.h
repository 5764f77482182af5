#pragma once

/// The player's ears: what holds for every sound.
namespace engine::AudioListener {

/// The master volume, 0 to 1.
float Volume();
void SetVolume(float volume);

/// While paused, sounds stand still but count as playing, except those that ignore the listener's pause.
bool IsPaused();
void SetPaused(bool paused);

}  // namespace engine::AudioListener
