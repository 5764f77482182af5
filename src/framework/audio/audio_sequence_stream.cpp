/*
 * Plays a list of clips as a routine on an audio stream. `Run` repeats `PlayPass` until the passes
 * are used up and then completes the stream, or stops it if its source is gone. The stream holds
 * the same object and may change `_repeats` meanwhile, which takes effect at the end of the
 * present pass.
 */
#include "framework/audio/audio_sequence_stream.h"

#include "framework/audio/audio_stream.h"

namespace QEL::Audio {

using namespace engine;

std::shared_ptr<AudioSequenceStream> AudioSequenceStream::Start(AudioStream& stream, const AudioHandler& request) {
  const auto sequence = std::make_shared<AudioSequenceStream>(request);
  // The routine belongs to the stream, so the stream's `Stop` ends it; its own share of `sequence`
  // keeps the object alive until then.
  StartRoutine(stream, Run(sequence, stream));
  return sequence;
}

AudioSequenceStream::AudioSequenceStream(const AudioHandler& request)
    : _clips(request.GetSettings().audio_clips),
      _intervals(request.GetSettings().intervals),
      _length(request.CalculateFullLength()),
      _repeats(request.GetSettings().repeats) {}

Routine AudioSequenceStream::Run(std::shared_ptr<AudioSequenceStream> sequence, Ref<AudioStream> stream) {
  while (true) {
    const int64_t firstFrame = Time::Frame();
    co_await sequence->PlayPass(stream);
    if (Time::Frame() == firstFrame) co_await NextFrame();  // on a source that is switched off a pass takes no time
    if (!stream->Source()) co_return stream->Stop();
    if (sequence->_repeats == 0 || sequence->_repeats == 1) co_return stream->CompleteStream();
    // With 3 repeats the count goes 3, 2, 1 and the third pass completes the stream. A negative
    // count is left as it is and never ends.
    if (sequence->_repeats > 0) --sequence->_repeats;
  }
}

Routine AudioSequenceStream::PlayPass(Ref<AudioStream> stream) const {
  // The step after the last clip is for the interval that may follow it.
  for (size_t i = 0; i <= _clips.size(); ++i) {
    if (i < _intervals.size()) co_await Wait{.seconds = _intervals[i], .clock = stream->GetClock()};
    // The interval may run out during a pause, so the next clip is held back here.
    co_await While([stream] { return stream->IsPaused(); });
    // Fetched again after the waits, during which the source may have gone.
    const Ref<AudioSource> source = stream->Source();
    if (i == _clips.size() || !_clips[i] || !source) continue;
    source->SetClip(_clips[i]);
    source->Play();
    co_await stream->WaitForEndAudio();
  }
}

bool AudioSequenceStream::Contains(std::string_view clipName) const {
  return std::ranges::any_of(_clips,
                             [&](const auto& clip) { return clip && EqualsIgnoreCase(clip->Name(), clipName); });
}

std::vector<std::string> AudioSequenceStream::ClipNames() const {
  std::vector<std::string> names;
  // Null clips keep their place as empty names.
  for (const Asset<SoundClip>& clip : _clips) names.push_back(clip ? clip->Name() : "");
  return names;
}

}  // namespace QEL::Audio
