#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_handler.h"

namespace QEL::Audio {

/// Plays a request's clips one after another on a stream, with their intervals and repeats.
class AudioSequenceStream {
 public:
  /// Starts one. It runs until it has completed the stream, or the stream stops.
  static std::shared_ptr<AudioSequenceStream> Start(AudioStream& stream, const AudioHandler& request);

  explicit AudioSequenceStream(const AudioHandler& request);

  /// Of one pass, as it was reckoned at the start.
  float Length() const { return _length; }
  /// The passes that are left, the present one included; negative for ever.
  int Repeats() const { return _repeats; }
  void SetRepeats(int repeats) { _repeats = repeats; }

  bool Contains(std::string_view clipName) const;
  std::vector<std::string> ClipNames() const;

 private:
  static engine::Routine Run(std::shared_ptr<AudioSequenceStream> sequence, engine::Ref<AudioStream> stream);
  engine::Routine PlayPass(engine::Ref<AudioStream> stream) const;

  SoundClips _clips;
  std::vector<float> _intervals;
  float _length = 0;
  int _repeats = 0;
};

}  // namespace QEL::Audio
