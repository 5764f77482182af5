#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/routine.h"

namespace QEL {
namespace Audio {

class AudioStream;

/// The handle of one sound. It may be copied and kept: when the sound stops, every copy goes empty for good.
/// On an empty handle the setters do nothing. `co_await` waits until the sound has stopped.
class PlayingSound {
 public:
  /// The length and the time left of a sound that does not play.
  static constexpr float kNoSoundSeconds = 0.1f;
  static const PlayingSound Empty;

  PlayingSound() = default;
  /// A handle on what the stream is playing now.
  explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);

  /// True from its start until it stops, also in a pause.
  bool IsPlaying() const { return Stream() != nullptr; }
  explicit operator bool() const { return IsPlaying(); }
  bool IsSequence() const;
  bool IsPaused() const;
  bool IgnoreListenerPause() const;
  /// In a sequence, the clip that it has come to.
  engine::Asset<engine::SoundClip> Clip() const;
  /// Its source if that is one of the group's pool; empty for a source of the caller's.
  engine::Ref<engine::AudioSource> TryGetSource() const;

  /// In seconds, at its pitch.
  float Length() const;
  /// For a sequence this is always its whole length.
  float TimeLeft() const;
  explicit operator float() const { return TimeLeft(); }

  /// Its own volume, which the group's scales. A negative one means 1.
  float Volume() const;
  PlayingSound Volume(float volume) const;
  /// Moves its volume to the target, and then calls back.
  PlayingSound FadeVolume(float target, float duration, engine::Action callback = {}) const;
  float Pitch() const;
  PlayingSound Pitch(float pitch) const;
  /// Its own mute, whatever the group's.
  bool Mute() const;
  PlayingSound Mute(bool mute) const;
  bool Loop() const;
  PlayingSound Loop(bool loop) const;
  /// The passes that are left; -1 for ever. A single clip that has started cannot be given a number of them.
  int Loops() const;
  PlayingSound Loops(int repetitions) const;
  /// The position in the clip, in seconds.
  float Time() const;
  PlayingSound Time(float seconds) const;
  engine::Asset<engine::MixerGroup> MixerGroup() const;
  PlayingSound MixerGroup(engine::Asset<engine::MixerGroup> group) const;

  /// Calls back if the sound ends by itself. An empty handle calls back in the next frame.
  PlayingSound OnComplete(engine::Action callback) const;
  /// Calls back when the sound stops for any reason. An empty handle calls back in the next frame.
  PlayingSound OnStop(engine::Action callback) const;

  PlayingSound Pause(bool pause) const;
  void Stop() const;
  /// Fades it out first.
  void Stop(float fadeDuration) const;
  /// Empties this handle and lets the sound play on.
  void Dispose() { _stream.reset(); }
  /// Keeps its use after the sound's end out of the log.
  void DisableWarnings() { _allowWarnings = false; }

  PlayingSound Wait() const { return *this; }
  /// Takes at least a frame. An empty handle waits while a scene transition refuses sounds.
  engine::Wait operator co_await() const;

  /// All empty handles are equal.
  bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }

 private:
  /// Null once the sound has stopped, whatever its stream plays next.
  std::shared_ptr<AudioStream> Stream() const;
  /// The same for a change, which is logged when it comes too late.
  std::shared_ptr<AudioStream> CheckAllow() const;
  engine::Ref<engine::AudioSource> Source() const;

  std::weak_ptr<AudioStream> _stream;
  int64_t _playNumber = 0;
  bool _allowWarnings = false;
};

inline const PlayingSound PlayingSound::Empty;

}  // namespace Audio

using Audio::PlayingSound;

}  // namespace QEL
