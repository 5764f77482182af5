#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_output.h"

namespace test {

/// The bytes of an Opus file that holds a sine wave: `WriteContent("beep.opus", ToneClip(440, 1))`.
std::string ToneClip(float hertz, float seconds, float amplitude = 0.25f);

/// A stretch of what was mixed.
struct Recording {
  std::vector<engine::StereoSample> samples;

  float Seconds() const;
  /// The part between two moments.
  Recording Between(float from, float to) const;
  /// The amplitude of one pitch, whatever else sounds with it. Tones that are 200 Hz apart are told apart in 0.05 s.
  float Level(float hertz) const;
  /// The largest sample.
  float Peak() const;
  /// The pitch of a lone tone.
  float Hertz() const;
  /// How long anything was heard, to a few milliseconds.
  float AudibleSeconds() const;
};

/// Mixes the app's sounds for real, through OpenAL's loopback device, as the frames go by.
class SoundRecorder final : public engine::SoundOutput {
 public:
  /// Switches it on for the rest of this app. Sounds that have already begun are not heard.
  static SoundRecorder& Start() { return engine::ReplaceService<engine::SoundOutput, SoundRecorder>(); }

  /// What was mixed since the last call.
  Recording Take() { return std::exchange(_recording, {}); }

  void Follow(std::vector<engine::MixOrder> orders) override { _mixer.Follow(orders); }
  void Advance(float seconds) override;

 private:
  engine::Mixer _mixer{engine::Mixer::Output::Loopback};
  Recording _recording;
  double _samplesOwed = 0;
};

}  // namespace test
