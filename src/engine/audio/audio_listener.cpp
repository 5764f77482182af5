/*
 * Keeps one volume and one pause flag in a single global record that its callers share; a volume
 * is clamped to 0 to 1 as it is stored.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/global.h"
#include "engine/core/math.h"

namespace engine {
namespace {

struct ListenerState {
  float volume = 1;
  bool paused = false;
};

}  // namespace

float AudioListener::Volume() { return Global<ListenerState>().volume; }

void AudioListener::SetVolume(float volume) { Global<ListenerState>().volume = Clamp01(volume); }

bool AudioListener::IsPaused() { return Global<ListenerState>().paused; }

void AudioListener::SetPaused(bool paused) { Global<ListenerState>().paused = paused; }

}  // namespace engine
