#pragma once

#include <optional>
#include <string>

#include "engine/animation/timeline_track.h"
#include "framework/audio/audio_handler.h"

namespace QEL::Audio {

/// A sound on a timeline: a `clip`, or a `clipName` that is looked up in the present language.
/// Without a `length` it lasts as long as its sound.
class AudioPlayAsset : public engine::TimelineClip {
 public:
  void Describe(engine::Fields& fields);
  /// Throws when it names its sound in both ways.
  void Validate() const;

  /// Finds the sound and makes a fresh request for it, which the track may go on to configure.
  AudioHandler& Build();

  void Play();
  /// Sets how far it has faded in, 0 to 1.
  void Blend(float weight) const;
  void Stop() { std::exchange(_playing, {}).Stop(); }

 private:
  /// The pitch at which a line takes as long as it does in the standard language, as far as that sounds natural.
  float StretchedPitch(const engine::SoundClip& line);

  engine::Asset<engine::SoundClip> _clip;
  std::string _clipName;
  std::optional<float> _givenLength;
  float _volume = 1;
  bool _loop = false;
  bool _allowStretching = false;
  float _standardDuration = 0;

  AudioHandler _request;
  PlayingSound _playing;
};

}  // namespace QEL::Audio
