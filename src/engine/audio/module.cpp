/*
 * Registers the audio component, its output, a content check and two steps of the frame. In the
 * Sound phase the sound system sends its changes and moves its voices on by real time; in the
 * Layout phase it only sends changes.
 */
#include "engine/audio/module.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_system.h"
#include "engine/audio/speakers.h"
#include "engine/content/content_check.h"
#include "engine/registry.h"

namespace engine {
namespace {

void CheckThatClipsDecode() {
  std::vector<StereoSample> samples(1 << 14);
  for (const std::string& name : Resources::Names<SoundClip>("")) {
    Guarded("Decoding '" + name + "'", [&] {
      const Asset<SoundClip> clip = Resources::Load<SoundClip>(name);
      SoundDecoder decoder(clip);
      // A clip may have taken its length from the first and last pages of its stream without
      // decoding, so it is held against the decoder's own count.
      if (decoder.Samples() != clip->Samples() || decoder.Frequency() != clip->Frequency()) {
        Log::Error("'{}' measures {} samples at {} Hz, but decodes to {} at {}", name, clip->Samples(),
                   clip->Frequency(), decoder.Samples(), decoder.Frequency());
      }
      while (decoder.Read(samples) > 0) continue;
    });
  }
}

}  // namespace

void RegisterAudio(Registry& registry) {
  Speakers::QuietOpenAl();
  registry.Components<AudioSource>();
  registry.Add(WhenLive<SoundOutput, Speakers>());
  registry.Add(ContentCheck{"sounds decode", &CheckThatClipsDecode});
  registry.OnPhase(Phase::Sound, [] { Global<SoundSystem>().Advance(Time::Delta(Clock::Real)); });
  // Before the wait for the display, so that a touch is heard a frame sooner.
  registry.OnPhase(Phase::Layout, [] { Global<SoundSystem>().SendChanges(); });
}

}  // namespace engine
