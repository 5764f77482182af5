/*
 * Implements a handle as a weak pointer to a stream plus the number of one sound on it. Queries
 * and changes look the stream up anew through `Stream`, so a kept handle cannot touch a later
 * sound on the same stream. Once the sound is over, queries answer neutral values, setters do
 * nothing, and new callbacks run in the next frame.
 */
#include "framework/audio/playing_sound.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"

namespace QEL::Audio {

using namespace engine;

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
  // A handle has to be made after the stream has started, or it stays empty.
  if (!stream || !stream->IsPlaying()) return;
  _stream = stream;
  _playNumber = stream->PlayNumber();
  // Handles that never had a sound keep this false, so `CheckAllow` does not log their use.
  _allowWarnings = true;
}

std::shared_ptr<AudioStream> PlayingSound::Stream() const {
  const auto stream = _stream.lock();
  // If the handle holds number 7 and the stream now plays number 8, the answer is null although
  // the stream is playing.
  return stream && stream->IsPlaying() && stream->PlayNumber() == _playNumber ? stream : nullptr;
}

std::shared_ptr<AudioStream> PlayingSound::CheckAllow() const {
  const auto stream = Stream();
  if (!stream && _allowWarnings) {
    Debug::Log(QELDebug::Audio, "Can not access the stream because it is already completed!");
  }
  return stream;
}

// May be null even while the sound plays, since a caller's source can be destroyed; the methods
// that need the source test it for that reason.
Ref<AudioSource> PlayingSound::Source() const { return IsPlaying() ? Stream()->Source() : nullptr; }

bool PlayingSound::IsSequence() const { return IsPlaying() && Stream()->IsSequence(); }
bool PlayingSound::IsPaused() const { return IsPlaying() && Stream()->IsPaused(); }
bool PlayingSound::IgnoreListenerPause() const { return Source() && Source()->IgnoresListenerPause(); }
Asset<SoundClip> PlayingSound::Clip() const { return Source() ? Source()->Clip() : nullptr; }
Ref<AudioSource> PlayingSound::TryGetSource() const { return IsPlaying() && Stream()->IsPooled() ? Source() : nullptr; }
float PlayingSound::Length() const { return IsPlaying() ? Stream()->GetLength() : kNoSoundSeconds; }
float PlayingSound::TimeLeft() const { return IsPlaying() ? Stream()->GetTimeLeft() : kNoSoundSeconds; }
float PlayingSound::Volume() const { return IsPlaying() ? Stream()->Volume() : 1; }
float PlayingSound::Pitch() const { return IsPlaying() ? Stream()->Pitch() : 1; }
bool PlayingSound::Mute() const { return IsPlaying() && Stream()->IsMuted(); }
// Only endless looping counts: with 3 passes left this is false.
bool PlayingSound::Loop() const { return Loops() < 0; }
int PlayingSound::Loops() const { return IsPlaying() ? Stream()->Loops() : 0; }
float PlayingSound::Time() const { return Source() ? Source()->Time() : 0; }
Asset<MixerGroup> PlayingSound::MixerGroup() const { return Source() ? Source()->GetMixerGroup() : nullptr; }

PlayingSound PlayingSound::Volume(float volume) const {
  if (const auto stream = CheckAllow()) stream->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

PlayingSound PlayingSound::FadeVolume(float target, float duration, Action callback) const {
  const PlayingSound self = *this;  // the callback may run at once, and end whatever holds this handle
  if (const auto stream = CheckAllow()) stream->SetSmoothVolume(duration, target, std::move(callback));
  return self;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
  if (const auto stream = CheckAllow()) stream->SetPitch(pitch);
  return *this;
}

PlayingSound PlayingSound::Mute(bool mute) const {
  if (const auto stream = CheckAllow()) stream->SetMute(mute);
  return *this;
}

PlayingSound PlayingSound::Loop(bool loop) const { return Loops(loop ? -1 : 0); }

PlayingSound PlayingSound::Loops(int repetitions) const {
  if (const auto stream = CheckAllow()) stream->SetLoops(repetitions);
  return *this;
}

PlayingSound PlayingSound::Time(float seconds) const {
  if (CheckAllow() && Source()) Source()->SetTime(seconds);
  return *this;
}

PlayingSound PlayingSound::MixerGroup(Asset<engine::MixerGroup> group) const {
  if (const auto stream = CheckAllow()) stream->SetOutputMixerGroup(std::move(group));
  return *this;
}

PlayingSound PlayingSound::OnComplete(Action callback) const {
  // Asks `Stream` and not `CheckAllow`, because a late callback still runs and is no use to log.
  // Waiting for the next frame means that it does not run inside this call.
  if (const auto stream = Stream()) {
    stream->AddOnComplete(std::move(callback));
  } else if (callback) {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound PlayingSound::OnStop(Action callback) const {
  if (const auto stream = Stream()) {
    stream->OnStop().Add(std::move(callback));
  } else if (callback) {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound PlayingSound::Pause(bool pause) const {
  if (const auto stream = CheckAllow()) stream->Pause(pause);
  return *this;
}

void PlayingSound::Stop() const {
  // Stopping a sound that has already ended is no mistake, so nothing is logged.
  if (const auto stream = Stream()) stream->Stop();
}

void PlayingSound::Stop(float fadeDuration) const {
  if (const auto stream = Stream()) stream->Stop(fadeDuration);
}

// The condition holds its own copy of the handle, as the awaited one may be a temporary.
Wait PlayingSound::operator co_await() const {
  // Taking a frame keeps a loop over a sound that is missing from spinning for good.
  return Until([sound = *this, frame = engine::Time::Frame()] {
    // An empty handle awaited in frame 100 lets the caller go on in frame 101 at the earliest, and
    // later if `IsValidPlay` is still false then.
    return engine::Time::Frame() > frame && !sound.IsPlaying() && AudioControllerBase::IsValidPlay();
  });
}

}  // namespace QEL::Audio
