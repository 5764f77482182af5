/*
 * Turns a component's settings into voices, one for its clip and one for each one-shot. A voice
 * starts with default settings, and `ApplySettings` then writes volume, pitch, loop and pause into
 * it, so a change to one of these on a live voice must be followed by that call. `_voice` may
 * outlast its sound, which is why the code asks `IsClipUnderWay` rather than testing the pointer.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/voice.h"
#include "engine/core/frame_profile.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", _clip);
  fields.Optional("volume", _volume);
  fields.Optional("pitch", _pitch);
  fields.Optional("loop", _loop);
  fields.Optional("mute", _mute);
  fields.Optional("ignoreListenerPause", _ignoreListenerPause);
  fields.Optional("playOnAwake", _playOnAwake);
  fields.Optional("mixerGroup", _mixerGroup);
  fields.Action("Play", this, &AudioSource::Play);
  fields.Action("Stop", this, &AudioSource::Stop);
}

void AudioSource::Play() {
  const ProfileSection section("sound start");
  if (!_clip || !CanSound()) return;
  if (_paused && IsClipUnderWay()) return UnPause();
  // A clip under way starts over, unless `SetTime` moved it in this very frame: a seek to 3 s and
  // then `Play` starts a new voice at 3 s. With nothing under way, `Time()` gives `_startTime`.
  const bool restarts = IsClipUnderWay() && _soughtFrame != Time::Frame();
  _voice = Voice::Start(_clip, restarts ? 0 : Time(), {});
  _startTime = 0;
  UnPause();
}

void AudioSource::PlayOneShot(Asset<SoundClip> clip, float volumeScale) {
  const ProfileSection section("sound start");
  if (!clip || !CanSound()) return;
  // Ended shots are dropped here, so the list does not grow with each shot played.
  std::erase_if(_oneShots, [](const OneShot& shot) { return shot.voice->HasEnded(); });
  _oneShots.push_back({Voice::Start(std::move(clip), 0, {}), volumeScale});
  ApplySettings();
}

void AudioSource::Stop() {
  _voice = nullptr;
  _oneShots.clear();
  _paused = false;
  _startTime = 0;
}

void AudioSource::Pause() {
  if (IsPlaying()) _paused = true;
  ApplySettings();
}

void AudioSource::UnPause() {
  _paused = false;
  ApplySettings();
}

bool AudioSource::IsPlaying() const {
  const auto underWay = [](const OneShot& shot) { return !shot.voice->HasEnded(); };
  return !_paused && (IsClipUnderWay() || std::ranges::any_of(_oneShots, underWay));
}

float AudioSource::Time() const { return IsClipUnderWay() ? static_cast<float>(_voice->Position()) : _startTime; }

int64_t AudioSource::TimeSamples() const {
  if (!_clip) return 0;
  // Half a second at 48,000 Hz gives sample 24,000.
  const int64_t samples = std::llround(static_cast<double>(Time()) * _clip->Frequency());
  // Callers take "not playing and at sample 0" for the end, which a clip that was paused as it began has not reached.
  return _paused && IsClipUnderWay() ? std::max<int64_t>(samples, 1) : samples;
}

void AudioSource::SetTime(float seconds) {
  if (IsClipUnderWay()) {
    _voice->Seek(seconds);
    // Tells a `Play` later in this frame to keep the place rather than restart.
    _soughtFrame = Time::Frame();
  } else {
    // With a clip of 5 s, 7 s is cut to 5 and -1 becomes 0; without a clip the start is 0 too.
    _startTime = _clip && seconds > 0 ? std::min(seconds, _clip->Length()) : 0;
  }
}

void AudioSource::SetClip(Asset<SoundClip> clip) {
  if (clip == _clip) return;
  _clip = std::move(clip);
  // Only the clip's own voice is let go; the one-shots stay.
  _voice = nullptr;
  _startTime = 0;
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  ApplySettings();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplySettings();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
  _ignoreListenerPause = ignore;
  ApplySettings();
}

void AudioSource::SetMixerGroup(Asset<MixerGroup> group) {
  _mixerGroup = std::move(group);
  ApplySettings();
}

void AudioSource::OnEnable() {
  if (_playOnAwake && !IsClipUnderWay()) Play();
}

bool AudioSource::CanSound() const { return IsEnabled() && GetObject().IsActiveInHierarchy(); }

bool AudioSource::IsClipUnderWay() const { return _voice && !_voice->HasEnded(); }

void AudioSource::ApplySettings() {
  // With a volume of 0.5 and a group at 0.5 this is 0.25, and a one-shot with a scale of 0.5 gets
  // 0.125.
  const float volume = _mute ? 0 : _volume * (_mixerGroup ? _mixerGroup->volume : 1);
  const auto apply = [&](Voice& voice, float volumeScale, bool loop) {
    voice.settings = {volume * volumeScale, _pitch, loop, _paused, _ignoreListenerPause};
  };
  if (_voice) apply(*_voice, 1, _loop);
  for (const OneShot& shot : _oneShots) apply(*shot.voice, shot.volumeScale, false);
}

}  // namespace engine
