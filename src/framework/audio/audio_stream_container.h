#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/playing_sound.h"
#include "framework/core/audio_group_settings.h"
#include "framework/core/safe_event.h"

namespace QEL::Audio {

/// A group of sounds: a pool of sources with one volume and one mute, which are read from the preferences.
class AudioStreamContainer final : public engine::Owner {
 public:
  /// Its listeners get a clip's name, which is empty for "any", and a count of sounds that they may add to.
  using CounterEvent = SafeEvent<std::string_view, int&>;

  /// The keys of the stored volume and mute are these followed by the group's name.
  static constexpr std::string_view settings_volume_pref = "qelgroupvolume";
  static constexpr std::string_view settings_muted_pref = "qelgroupmuted";

  AudioStreamContainer(AudioGroupSettings settings, std::string name);

  const std::string& Name() const { return _name; }
  bool IsMusicLike() const { return _settings.isMusicLike; }
  /// Whether a new sound stops the others.
  bool Solo() const { return _solo; }
  /// Whether the pitch of its sounds follows the time scale.
  bool HandleTimeScale() const { return _handleTimeScale; }
  void SetHandleTimeScale(bool handle);

  float Volume() const { return _volume; }
  /// The volume with the group's multiplier from the settings.
  float VolumeMultiplierForStreams() const { return _volume * _settings.volume_multiplier; }
  void SetVolume(float volume, bool savePrefs = false);
  /// Fades there in real seconds.
  void SetVolume(float volume, float duration, bool savePrefs = false);
  bool IsMuted() const { return _mute; }
  void Mute(bool mute, bool savePrefs = false);

  /// Stops every sound that has this clip, anywhere in its sequence, and answers how many.
  int StopSound(std::string_view name, float fadeDuration = 0);
  void StopSounds(float fadeDuration = 0);
  void Release() { StopSounds(); }

  bool IsSoundPlaying(std::string_view name, bool searchInWholeSequence = false) const;
  bool IsSoundPlayingAny() const;
  /// The first sound that has this clip, or an empty handle.
  PlayingSound GetPlaying(std::string_view name) const;
  std::vector<PlayingSound> GetAllPlaying() const;

  /// Asked when none of its own sounds answers a query, so that other players of sound can take part.
  CounterEvent& OnSoundPlayingRequest() { return _onSoundPlayingRequest; }
  /// Told after it has stopped sounds.
  CounterEvent& OnStopSound() { return _onStopSound; }
  /// Told the new volume, multiplier included.
  SafeEvent<float>& OnGroupVolumeChanged() { return _onGroupVolumeChanged; }
  SafeEvent<bool>& OnGroupMuted() { return _onGroupMuted; }

  // For requests and streams.

  /// In a solo group, stops the sounds whose completion nobody waits for.
  void OnPrepareNewSound();
  /// An idle stream of the pool, which grows when there is none.
  std::shared_ptr<AudioStream> GetEmpty();
  /// Adds a new stream on that source.
  std::shared_ptr<AudioStream> BindStream(engine::Ref<engine::AudioSource> source);
  void UnbindStream(const AudioStream& stream);
  /// Whether the source is one of its pool.
  bool Holds(const engine::AudioSource& source) const { return _holder == &source.GetObject(); }

 private:
  /// Visits the sounds that play now. The visitor may stop them, and their listeners may start others.
  void ForEachSound(const std::function<void(AudioStream&)>& visit) const;
  engine::Routine Fade(float target, float duration);
  void ApplyVolume(float volume);
  void SaveVolume(float volume) const;
  int Raise(const CounterEvent& event, std::string_view name, int count) const;

  std::string _name;
  AudioGroupSettings _settings;
  engine::Ref<engine::Object> _holder;
  std::vector<std::shared_ptr<AudioStream>> _elements;
  float _volume = 1;
  bool _mute = false;
  bool _solo = false;
  bool _handleTimeScale = false;
  engine::RoutineHandle _fade;

  CounterEvent _onSoundPlayingRequest;
  CounterEvent _onStopSound;
  SafeEvent<float> _onGroupVolumeChanged;
  SafeEvent<bool> _onGroupMuted;
};

}  // namespace QEL::Audio
