#pragma once

#include <memory>
#include <string>

#include "framework/audio/audio_handler.h"
#include "framework/core/safe_event.h"

namespace QEL::Audio {

class AudioSequenceStream;
class AudioStreamContainer;

/// One source of a group, with the state of the sound that it plays. The game reaches it only through `PlayingSound`.
/// A caller's own source may be destroyed at any time, so nothing here counts on having one.
class AudioStream final : public engine::Owner, public std::enable_shared_from_this<AudioStream> {
 public:
  AudioStream(engine::Ref<engine::AudioSource> source, AudioStreamContainer& container);

  /// Plays the request's first clip, or else all of it as a sequence.
  PlayingSound Play(const AudioHandler& request, bool firstOnly);
  void Pause(bool pause);
  /// Stops at once. The stop listeners are told, and the completion actions are dropped.
  void Stop();
  /// Fades out, for no longer than the sound has left, and then stops.
  void Stop(float fadeDuration);
  /// The natural end: stops, and then runs the completion actions.
  void CompleteStream();

  engine::Ref<engine::AudioSource> Source() const { return _source; }
  /// Whether the source belongs to the group's pool.
  bool IsPooled() const;
  /// True from `Play` to the stop, also in a pause.
  bool IsPlaying() const { return _playing; }
  bool IsPaused() const { return _paused; }
  bool IsSequence() const { return _sequence != nullptr; }
  /// Tells each sound on this stream from those before it.
  int64_t PlayNumber() const { return _playNumber; }
  /// Names are compared without regard to case.
  bool IsPlayingClip(std::string_view clipName, bool searchInWholeSequence) const;
  std::string GetClipName() const;
  float GetLength() const;
  float GetTimeLeft() const;
  /// The clock of its intervals and fades.
  engine::Clock GetClock() const;

  float Volume() const { return _volumeSelf; }
  void SetVolume(float volume);
  /// Moves its volume to the target in place of any fade under way, and then calls back.
  void SetSmoothVolume(float duration, float target, engine::Action callback);
  /// Takes the group's new volume, multiplier included.
  void OnGroupVolume(float groupVolume);
  bool IsMuted() const { return _muteSelf; }
  void SetMute(bool mute);
  float Pitch() const { return _pitchSelf; }
  void SetPitch(float pitch);
  int Loops() const;
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(engine::Asset<engine::MixerGroup> group);

  void AddOnComplete(engine::Action callback);
  bool HasOnComplete() const;
  SafeEvent<>& OnStop() { return _onStop; }

  /// Until the source has come to the end of its clip, or is gone. Meanwhile the pitch follows the time scale.
  engine::Wait WaitForEndAudio();

 private:
  void PlaySingle(const AudioHandler::Settings& request);
  void PlaySequence(const AudioHandler& request);
  void StartSoundStopMonitor();
  engine::Routine CompleteAtEnd();
  engine::Routine StopWithSource();
  engine::Routine Fade(float duration, float target, engine::Action callback);
  bool FollowsTimeScale() const;
  void WarnIfNeverCompleting() const;
  void LogClip(std::string_view message, bool error = false) const;

  engine::Ref<engine::AudioSource> _source;
  AudioStreamContainer& _container;
  int64_t _playNumber = 0;
  bool _playing = false;
  bool _paused = false;
  bool _muteSelf = false;
  float _volumeSelf = 1;
  float _pitchSelf = 1;
  std::vector<engine::Action> _onComplete;
  SafeEvent<> _onStop;
  std::shared_ptr<AudioSequenceStream> _sequence;
  engine::RoutineHandle _soundStopMonitor;
  engine::RoutineHandle _fade;
};

}  // namespace QEL::Audio
