/*
 * Lends out the streams of one group from a pool that grows on demand, finds and stops them by
 * clip name, and applies the group's volume and mute to them. Both settings are read from the
 * preferences at construction and written back only when a caller asks. Stops work on a snapshot
 * of the streams, and then listeners may add sounds played elsewhere to the count. In a solo group
 * `OnPrepareNewSound` has to run before the new sound starts, or it could stop that one too.
 */
#include "framework/audio/audio_stream_container.h"

#include <cmath>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"

namespace QEL::Audio {

using namespace engine;

namespace {

constexpr float kFadeStepSeconds = 0.2f;
/// Lengthens the steps of a fade by a hair, so that rounding never leaves a crumb for one step more.
constexpr float kFadeStepSlack = 1.0001f;
constexpr size_t kExpectedStreams = 15;

// A group named "Music" gets "qelgroupvolumeMusic", so renaming a group leaves its stored values
// behind.
std::string PrefKey(std::string_view prefix, std::string_view group) { return fmt::format("{}{}", prefix, group); }

/// Unlike the event's own `Invoke`, this keeps a listener that fails, and names the group in the log.
template <class Event, class... Args>
void Tell(const std::string& group, const Event& event, Args&&... args) {
  for (const auto& listener : event.GetInvocationList()) {
    // The arguments are not forwarded, because each listener gets them in turn; a count taken by
    // reference adds up from one to the next.
    CatchedException::Guard("Audio group " + group, [&] { listener(args...); });
  }
}

}  // namespace

// `_name` must stay declared before `_volume` and `_mute`, which build their keys from it.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : _name(std::move(name)),
      _settings(settings),
      _volume(Preferences::GetFloat(PrefKey(settings_volume_pref, _name), 1)),
      _mute(Preferences::GetInt(PrefKey(settings_muted_pref, _name)) == 1),
      _solo(settings.isSoloGroup) {}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  _handleTimeScale = handle;
  for (const auto& stream : _elements) {
    if (stream->Source()) stream->Source()->SetPitch(stream->Pitch());
  }
}

void AudioStreamContainer::SetVolume(float volume, bool savePrefs) {
  if (savePrefs) SaveVolume(volume);
  ApplyVolume(volume);
  _volume = volume;  // only now, so that listeners can compare the new volume with the old
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool savePrefs) {
  // Also keeps `Fade` from dividing by zero.
  if (duration <= 0) return SetVolume(volume, savePrefs);
  if (savePrefs) SaveVolume(volume);
  // Two fades at once would pull `_volume` towards different targets, and neither might end.
  _fade.Stop();
  _fade = StartRoutine(this, Fade(Clamp01(volume), duration));
}

Routine AudioStreamContainer::Fade(float target, float duration) {
  // From 1 to 0 in 1 second the step is 0.20002, so the fifth step arrives: 0.79998, 0.59996,
  // 0.39994, 0.19992, 0. `MoveTowards` stops at the target itself, which the loop's exact
  // comparison relies on.
  const float step = std::abs(_volume - target) / duration * kFadeStepSeconds * kFadeStepSlack;
  while (_volume != target) {
    _volume = MoveTowards(_volume, target, step);
    ApplyVolume(_volume);
    co_await RealSeconds(kFadeStepSeconds);
  }
}

void AudioStreamContainer::ApplyVolume(float volume) {
  const float effective = volume * _settings.volume_multiplier;
  for (const auto& stream : _elements) stream->OnGroupVolume(effective);
  Tell(_name, _onGroupVolumeChanged, effective);
}

void AudioStreamContainer::SaveVolume(float volume) const {
  Preferences::SetFloat(PrefKey(settings_volume_pref, _name), volume);
  NextFrameCall::SavePrefs();
}

void AudioStreamContainer::Mute(bool mute, bool savePrefs) {
  _mute = mute;
  if (savePrefs) {
    Preferences::SetInt(PrefKey(settings_muted_pref, _name), mute ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : _elements) {
    // A sound with its own mute stays silent when the group is unmuted.
    if (stream->Source()) stream->Source()->SetMute(mute || stream->IsMuted());
  }
  _onGroupMuted.Invoke(mute);
}

int AudioStreamContainer::StopSound(std::string_view name, float fadeDuration) {
  if (name.empty()) return 0;
  const std::string clipName(name);  // `name` may point into a clip that goes with its sound
  Debug::Log(QELDebug::Audio, "StopSound {} with fade {}", clipName, fadeDuration);
  int count = 0;
  ForEachSound([&](AudioStream& stream) {
    if (!stream.IsPlayingClip(clipName, true)) return;
    stream.Stop(fadeDuration);
    ++count;
  });
  return Raise(_onStopSound, clipName, count);
}

void AudioStreamContainer::StopSounds(float fadeDuration) {
  ForEachSound([&](AudioStream& stream) { stream.Stop(fadeDuration); });
  Raise(_onStopSound, {}, static_cast<int>(_elements.size()));
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!_solo) return;
  int count = static_cast<int>(_elements.size());
  ForEachSound([&](AudioStream& stream) {
    // `Stop` drops the completion actions, so whoever waits for them would never be called; such a
    // sound plays on beside the new one.
    if (!stream.HasOnComplete()) return stream.Stop();
    --count;
    Debug::Error(QELDebug::Audio,
                 "[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.", _name,
                 stream.GetClipName());
  });
  Raise(_onStopSound, {}, count);
}

// The shared pointers keep a stream alive if a listener unbinds it, and a listener that adds a
// stream cannot upset the loop. The handles skip idle streams and sounds that ended meanwhile: if
// stopping A makes a listener stop B and start C on B's stream, B's handle is empty and C is
// spared.
void AudioStreamContainer::ForEachSound(const std::function<void(AudioStream&)>& visit) const {
  std::vector<std::pair<std::shared_ptr<AudioStream>, PlayingSound>> snapshot;
  snapshot.reserve(_elements.size());
  for (const auto& stream : _elements) snapshot.emplace_back(stream, PlayingSound(stream));
  for (const auto& [stream, sound] : snapshot) {
    if (sound) visit(*stream);
  }
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view name, bool searchInWholeSequence) const {
  if (name.empty()) return false;
  const auto playsIt = [&](const auto& stream) { return stream->IsPlayingClip(name, searchInWholeSequence); };
  return std::ranges::any_of(_elements, playsIt) || Raise(_onSoundPlayingRequest, name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
  return !GetAllPlaying().empty() || Raise(_onSoundPlayingRequest, {}, 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view name) const {
  for (const auto& stream : _elements) {
    if (!name.empty() && stream->IsPlayingClip(name, true)) return PlayingSound(stream);
  }
  return PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
  std::vector<PlayingSound> sounds;
  for (const auto& stream : _elements) {
    if (stream->IsPlaying() && stream->Source()) sounds.emplace_back(stream);
  }
  return sounds;
}

// Listeners change this method's own copy of the count, which is why it is returned: 2 sounds
// stopped here and 1 added by a listener make 3.
int AudioStreamContainer::Raise(const CounterEvent& event, std::string_view name, int count) const {
  Tell(_name, event, name, count);
  return count;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  // A stream on a caller's source is never lent out. Nothing is reserved here: until `Play` is
  // called on the stream, the next call answers the same one.
  for (const auto& stream : _elements) {
    if (stream->IsPooled() && !stream->IsPlaying()) return stream;
  }
  Debug::Log(QELDebug::Audio, "Creating new stream on group {}", _name);
  if (_elements.size() > kExpectedStreams && Device::IsDevelopmentBuild()) {
    Debug::Warning(QELDebug::Audio, "There are {} streams in group {}. Try to play fewer sounds at once.",
                   _elements.size(), _name);
  }
  // `Holds` knows the pool's sources by this object, so a source added elsewhere would not be
  // reused.
  if (!_holder) {
    _holder = Object::Create(fmt::format("[{}] AudioSources", _name));
    _holder->KeepAcrossScenes();
  }
  return BindStream(_holder->Add<AudioSource>());
}

// The stream keeps a reference to this group, which therefore must not move or go before it.
std::shared_ptr<AudioStream> AudioStreamContainer::BindStream(Ref<AudioSource> source) {
  return _elements.emplace_back(std::make_shared<AudioStream>(source, *this));
}

// This may drop the last share of the stream, so a caller that still needs it must hold its own.
void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  std::erase_if(_elements, [&](const auto& each) { return each.get() == &stream; });
}

}  // namespace QEL::Audio
