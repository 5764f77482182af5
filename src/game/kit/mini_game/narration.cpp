/*
 * Plays clips and turns their lengths into waits, so that routines can pace themselves by sound.
 */
#include "game/kit/mini_game/narration.h"

#include "engine/core/random.h"
#include "framework/audio/audio_controller.h"

namespace Game {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kBreathSeconds = 0.2f;
constexpr float kShortestBirdPause = 2;
constexpr float kLongestBirdPause = 8;

}  // namespace

float SecondsToSay(std::string_view clip) { return AudioController::GetSoundLength(clip) + kBreathSeconds; }

// This is a plain function, not a routine: the sound starts at the call, even before the wait is
// awaited.
Wait Say(std::string_view clip) {
  AudioController::PlaySound(clip);
  return Seconds(SecondsToSay(clip));
}

Routine BirdCalls() {
  while (true) {
    // The pause comes first, so no call sounds at once.
    co_await Seconds(Random().Range(kShortestBirdPause, kLongestBirdPause));
    co_await Say("fx-9");
  }
}

}  // namespace Game
