/*
 * Drives one audio source through the life of a sound. `Play` loads the request's settings and
 * starts either a single clip or a sequence; a monitor routine or the sequence then notices the
 * end and calls `CompleteStream`, which goes through `Stop`. Volume, mute and pitch are kept as
 * the sound's own values and combined with those of the group or the time scale when they reach
 * the source. The source can disappear at any time, so the methods test `_source` before they use
 * it. Routines are started on the stream itself, which lets `Stop` end them all together.
 */
#include "framework/audio/audio_stream.h"

#include <cmath>

#include "engine/device/device.h"
#include "framework/audio/audio_sequence_stream.h"
#include "framework/audio/audio_stream_container.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"

namespace QEL::Audio {

using namespace engine;

AudioStream::AudioStream(Ref<AudioSource> source, AudioStreamContainer& container)
    : _source(source), _container(container) {
  _source->SetPlayOnAwake(false);
}

PlayingSound AudioStream::Play(const AudioHandler& request, bool firstOnly) {
  if (!_source) {
    Debug::Error(QELDebug::Audio, "Play is called on null AudioSource");
    return PlayingSound::Empty;
  }
  const AudioHandler::Settings& settings = request.GetSettings();
  _onComplete = settings.complete_action;
  // Drops stop callbacks left from an earlier sound, so that they don't run for this one.
  _onStop.Clear();
  for (const Action& action : settings.stop_action) _onStop.Add(action);

  ++_playNumber;
  _playing = true;
  _paused = false;
  // Has to come before `SetPitch`, which asks the clock, and so this flag, whether the time scale
  // applies.
  _source->SetIgnoreListenerPause(settings.ignore_pause);
  SetOutputMixerGroup(settings.mixer_group);
  SetPitch(settings.pitch);
  SetMute(false);
  SetVolume(settings.volume);

  if (firstOnly) {
    PlaySingle(settings);
  } else {
    PlaySequence(request);
  }
  // A source that isn't the group's own may be destroyed by its owner, so its disappearance is
  // watched.
  if (!IsPooled()) StartRoutine(this, StopWithSource());
  WarnIfNeverCompleting();
  return PlayingSound(shared_from_this());
}

void AudioStream::PlaySingle(const AudioHandler::Settings& request) {
  const Asset<SoundClip>& clip = request.audio_clips.front();
  const float length = clip ? clip->Length() : 0;
  _source->SetLoop(request.loop);
  _source->SetClip(clip);
  // A start beyond the end wraps round: 7 seconds into a clip of 5 begins at 2. The length test
  // keeps `fmod` from dividing by zero.
  _source->SetTime(request.start_time > 0 && length > 0 ? std::fmod(request.start_time, length) : 0);
  _source->Play();
  // Without the monitor nothing ends the sound by itself, and it counts as playing until it is
  // stopped.
  if (!request.loop && request.managed_call_stop) StartSoundStopMonitor();
  LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& request) {
  // A looping source would never reach the end that the sequence waits for after each clip.
  _source->SetLoop(false);
  _source->SetTime(0);
  _sequence = AudioSequenceStream::Start(*this, request);
  if (Debug::IsEnabled(QELDebug::Audio)) {
    Debug::Log(QELDebug::Audio, "Playing sequence {}", Utils::ConvertToString(_sequence->ClipNames()));
  }
}

void AudioStream::StartSoundStopMonitor() {
  // One monitor is enough; `SetLoops` may ask for it while it already runs.
  if (!_soundStopMonitor.IsRunning()) _soundStopMonitor = StartRoutine(this, CompleteAtEnd());
}

Routine AudioStream::CompleteAtEnd() {
  co_await NextFrame();  // even a sound that cannot be heard leaves its caller the time to take the handle
  co_await WaitForEndAudio();
  CompleteStream();
}

// The end is a source that neither plays nor stands partway through its clip, so one paused in the
// middle isn't taken for finished. A vanished source ends the wait as well. Setting the pitch
// again at each check lets a playing sound follow changes of the time scale.
Wait AudioStream::WaitForEndAudio() {
  return While([this] {
    if (!_source) return false;
    if (FollowsTimeScale()) SetPitch(_pitchSelf);
    return _source->IsPlaying() || _source->TimeSamples() != 0;
  });
}

Routine AudioStream::StopWithSource() {
  co_await While([this] { return static_cast<bool>(_source); });
  // A clip whose end is awaited takes this for its end.
  if (!_soundStopMonitor.IsRunning()) Stop();
}

void AudioStream::Pause(bool pause) {
  if (!_source) return Debug::Error(QELDebug::Audio, "Pause is called on null AudioSource");
  if (!_playing) return Debug::Error(QELDebug::Audio, "Pause is called on non-playing AudioStream");
  // Asking for the present state again does nothing.
  if (std::exchange(_paused, pause) == pause) return;
  if (pause) {
    _source->Pause();
  } else {
    _source->UnPause();
  }
}

void AudioStream::Stop(float fadeDuration) {
  if (!_playing || !_source) return Stop();
  // The fade has to finish before the sound does: one of 5 seconds is cut to 2 when 2 are left. A
  // looping source has no such end.
  if (!_source->IsLooping()) fadeDuration = std::min(fadeDuration, GetTimeLeft());
  SetSmoothVolume(fadeDuration, 0, {this, [this] { Stop(); }});
}

// Ends the sound whatever the cause. The stop callbacks come last, when the stream is already
// idle, so one that calls `Stop` again returns at the first line.
void AudioStream::Stop() {
  if (!_playing) return;
  const auto keepAlive = shared_from_this();  // the group is about to let go of a stream on a caller's source
  StopAllRoutines(this);
  _sequence = nullptr;
  if (!IsPooled()) _container.UnbindStream(*this);
  _playing = false;
  _paused = false;

  if (_source) {
    // Logged before the clip is removed, because the message takes its name from the source.
    LogClip("Stopped");
    _source->Stop();
    _source->SetClip(nullptr);
  } else {
    Debug::Log(QELDebug::Audio, "Stop is called on null AudioSource");
  }
  // Completion callbacks are dropped here; `CompleteStream` takes them out beforehand.
  _onComplete.clear();
  _onStop.InvokeAndClear();
}

void AudioStream::CompleteStream() {
  if (!_playing) return;
  // Moved out because `Stop` clears the member. The stop callbacks therefore run before these, and
  // if one of them starts a new sound on this stream, the local list is not affected.
  const std::vector<Action> actions = std::move(_onComplete);
  LogClip("Completed");
  Stop();
  for (const Action& action : actions) CatchedException::Guard("Audio On Complete", action);
}

// Also false once the source is gone, so `Stop` then unbinds the stream from its group.
bool AudioStream::IsPooled() const { return _source && _container.Holds(*_source); }

bool AudioStream::IsPlayingClip(std::string_view clipName, bool searchInWholeSequence) const {
  if (!_playing || !_source) return false;
  // Without the wide search, a sequence is matched just by the clip that is on the source now.
  if (searchInWholeSequence && _sequence) return _sequence->Contains(clipName);
  return _source->Clip() && EqualsIgnoreCase(_source->Clip()->Name(), clipName);
}

std::string AudioStream::GetClipName() const { return _source && _source->Clip() ? _source->Clip()->Name() : ""; }

float AudioStream::GetLength() const {
  if (_sequence) return _sequence->Length();
  return _source && _source->Clip() ? LengthAtPitch(*_source->Clip(), _pitchSelf) : 0;
}

float AudioStream::GetTimeLeft() const {
  if (!_playing || !_source) return PlayingSound::kNoSoundSeconds;
  // A sequence doesn't track its position, so it reports the length of a whole pass.
  return _sequence ? GetLength() : GetLength() - _source->Time();
}

Clock AudioStream::GetClock() const { return _source && _source->IgnoresListenerPause() ? Clock::Real : Clock::Game; }

void AudioStream::SetVolume(float volume) {
  _volumeSelf = volume;
  OnGroupVolume(_container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float groupVolume) {
  // An own volume of 0.5 in a group at 0.8 gives 0.4. `_volumeSelf` stays as it was, so group
  // changes can be applied again and again.
  if (_source) _source->SetVolume(_volumeSelf * groupVolume);
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
  // A new fade replaces the running one, whose callback is then not called.
  _fade.Stop();
  if (duration > 0) target = Clamp01(target);
  if (duration > 0 && target != _volumeSelf) {
    _fade = StartRoutine(this, Fade(duration, target, std::move(callback)));
  } else {
    SetVolume(target);
    callback();
  }
}

Routine AudioStream::Fade(float duration, float target, Action callback) {
  // From 0.8 to 0.2 in 3 seconds is 0.2 a second. The loop ends on exact equality, so it relies on
  // `MoveTowards` landing on the target instead of stepping past it.
  const float rate = std::abs(_volumeSelf - target) / duration;
  while (_volumeSelf != target) {
    SetVolume(MoveTowards(_volumeSelf, target, rate * Time::Delta(GetClock())));
    co_await NextFrame();
  }
  callback();
}

void AudioStream::SetMute(bool mute) {
  _muteSelf = mute;
  // The group's mute wins, but `_muteSelf` keeps the sound's own wish.
  if (_source) _source->SetMute(mute || _container.IsMuted());
}

bool AudioStream::FollowsTimeScale() const { return _container.HandleTimeScale() && GetClock() == Clock::Game; }

void AudioStream::SetPitch(float pitch) {
  _pitchSelf = pitch;
  // `_pitchSelf` stays unscaled: a pitch of 1.2 at half speed sends 0.6 to the source, and the
  // next call starts from 1.2 again.
  if (_source) _source->SetPitch(FollowsTimeScale() ? pitch * Time::Scale() : pitch);
}

int AudioStream::Loops() const {
  if (_sequence) return _sequence->Repeats();
  return _source && _source->IsLooping() ? -1 : 0;
}

void AudioStream::SetLoops(int repetitions) {
  // In a sequence the source must not loop; its repeats are counted per pass.
  if (_source) _source->SetLoop(!_sequence && repetitions < 0);
  if (_sequence) {
    _sequence->SetRepeats(repetitions);
  } else if (repetitions < 0) {
    // A looping sound has no end to wait for.
    _soundStopMonitor.Stop();
  } else {
    // Even where the passes cannot be had, the sound ends after this one, and its end must be noticed.
    StartSoundStopMonitor();
    // 0 and 1 both mean that the present pass is the last, which a single clip can do.
    if (repetitions <= 1) return;
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
        true);
  }
}

void AudioStream::SetOutputMixerGroup(Asset<MixerGroup> group) {
  if (_source) _source->SetMixerGroup(std::move(group));
}

void AudioStream::AddOnComplete(Action callback) {
  _onComplete.push_back(std::move(callback));
  // Checked again here, as a callback may be added long after `Play` made its own check.
  WarnIfNeverCompleting();
}

bool AudioStream::HasOnComplete() const {
  return std::ranges::any_of(_onComplete, [](const Action& action) { return static_cast<bool>(action); });
}

void AudioStream::WarnIfNeverCompleting() const {
  if (!Device::IsDevelopmentBuild() || Loops() >= 0 || !HasOnComplete()) return;
  Debug::Warning(QELDebug::Audio, "[{}] loops, so OnComplete will never be called. OnStop is, when it is interrupted.",
                 GetClipName());
}

void AudioStream::LogClip(std::string_view message, bool error) const {
  // Errors are logged even when the debug setting is off.
  if (!error && !QELSettings::Settings().audio_controller_debug) return;
  const std::string holder = _source ? _source->GetObject().Name() : "source is missing";
  const std::string line = fmt::format("Audio: {} [{}] {}", holder, GetClipName(), message);
  if (error) {
    Log::Error("{}", line);
  } else {
    Log::Info("{}", line);
  }
}

}  // namespace QEL::Audio
