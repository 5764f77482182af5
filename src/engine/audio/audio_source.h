#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/mixer_group.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when it is switched off, deactivated
/// or destroyed, and starts nothing until it is on again. Sound runs on real time: the time scale does not touch it.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Plays the clip from its beginning, or from where `SetTime` or `Pause` has just left it.
  void Play();
  /// Plays another clip on top, with this source's pitch and a share of its volume.
  void PlayOneShot(Asset<SoundClip> clip, float volumeScale = 1);
  /// Ends the clip and the one-shots, and goes back to the beginning.
  void Stop();
  void Pause();
  void UnPause();
  /// Whether the clip or a one-shot is under way. False after `Pause`, but true in the listener's pause.
  bool IsPlaying() const;

  /// The position in the clip, in seconds at a pitch of 1. It returns to 0 at the clip's end.
  float Time() const;
  int64_t TimeSamples() const;
  /// Jumps there; when nothing plays, the next `Play` starts there.
  void SetTime(float seconds);

  const Asset<SoundClip>& Clip() const { return _clip; }
  /// Another clip ends the one that is playing.
  void SetClip(Asset<SoundClip> clip);

  /// From 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  /// Speed and pitch as one factor. At 0 or below the sound stands still.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool IsLooping() const { return _loop; }
  void SetLoop(bool loop);
  /// A muted sound goes on unheard.
  bool IsMuted() const { return _mute; }
  void SetMute(bool mute);
  bool IgnoresListenerPause() const { return _ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore);
  const Asset<MixerGroup>& GetMixerGroup() const { return _mixerGroup; }
  void SetMixerGroup(Asset<MixerGroup> group);
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

 private:
  struct OneShot {
    std::shared_ptr<Voice> voice;
    float volumeScale = 1;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  bool CanSound() const;
  bool IsClipUnderWay() const;
  void ApplySettings();

  Asset<SoundClip> _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _ignoreListenerPause = false;
  bool _playOnAwake = false;
  Asset<MixerGroup> _mixerGroup;

  std::shared_ptr<Voice> _voice;
  std::vector<OneShot> _oneShots;
  bool _paused = false;
  float _startTime = 0;                 // where the next `Play` begins when nothing is under way
  std::optional<int64_t> _soughtFrame;  // when `SetTime` last moved the clip that is under way
};

}  // namespace engine
