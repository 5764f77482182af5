#pragma once

#include <memory>
#include <source_location>
#include <string_view>
#include <vector>

#include "framework/audio/playing_sound.h"
#include "framework/audio/stream_group.h"

namespace QEL {
namespace Audio {

using SoundClips = std::vector<engine::Asset<engine::SoundClip>>;

/// How long a clip lasts at a pitch. At a pitch of 0, where it would never end, it is given its own length.
float LengthAtPitch(const engine::SoundClip& clip, float pitch);

/// A request for a sound: `AudioController::Play("n-48").LikeVoice().OnComplete({this, &Stand::Open}).Start()`.
/// Once its sound has ended it may be started again.
class AudioHandler {
 public:
  /// What was asked for.
  struct Settings {
    SoundClips audio_clips;
    std::vector<float> intervals;
    int stream_group_id = 0;
    int repeats = 0;
    float volume = 1;
    float pitch = 1;
    float start_time = 0;
    bool loop = false;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    engine::Asset<engine::MixerGroup> mixer_group;
    std::vector<engine::Action> complete_action;
    std::vector<engine::Action> stop_action;
  };

  /// A request that plays nothing.
  AudioHandler() = default;
  /// A development build tells `where` it was made if it is dropped without ever being started.
  explicit AudioHandler(SoundClips clips, std::source_location where = std::source_location::current());

  // These are refused, with an error, while its sound plays.

  AudioHandler& Group(int index);
  AudioHandler& Group(StreamGroup group = StreamGroup::FX) { return Group(static_cast<int>(group)); }
  AudioHandler& LikeVoice() { return Group(StreamGroup::VOICE); }
  AudioHandler& LikeMusic() { return Group(StreamGroup::MUSIC); }
  /// Without duplicates, a sound of the group that already plays the first clip is taken over instead.
  AudioHandler& AllowDuplicate(bool allow);
  /// Lets it sound, wait and fade while the game is paused.
  AudioHandler& IgnorePause(bool ignore);
  /// The seconds of silence before each clip. One more than there are clips is waited after the last.
  AudioHandler& Intervals(std::vector<float> intervals);
  /// Lengthens the intervals that it has; when it has none, it takes these.
  AudioHandler& AddIntervals(const std::vector<float>& intervals);
  /// Where a single clip begins.
  AudioHandler& StartTime(float seconds);

  // While its sound plays, these go to the sound.

  /// A negative volume means 1.
  AudioHandler& Volume(float volume);
  AudioHandler& Pitch(float pitch);
  AudioHandler& Loop(bool loop) { return Loops(loop ? -1 : 0); }
  /// The number of passes: 0 and 1 mean once, and a negative number for ever.
  AudioHandler& Loops(int repetitions);
  AudioHandler& MixerGroup(engine::Asset<engine::MixerGroup> group);
  /// Calls back if the sound ends by itself, or in the next frame when there is no clip.
  AudioHandler& OnComplete(engine::Action callback);
  /// Calls back when the sound stops for any reason, or soon when it never began.
  AudioHandler& OnStop(engine::Action callback);

  // The same under other names.

  AudioHandler& SetGroup(StreamGroup group = StreamGroup::FX) { return Group(group); }
  AudioHandler& SetVolume(float volume = 1) { return Volume(volume); }
  AudioHandler& SetLoop(bool loop = false) { return Loop(loop); }
  AudioHandler& SetPitch(float pitch = 1) { return Pitch(pitch); }
  AudioHandler& SetIgnorePause(bool ignore = false) { return IgnorePause(ignore); }
  AudioHandler& SetIntervals(std::vector<float> intervals) { return Intervals(std::move(intervals)); }
  AudioHandler& SetMixerGroup(engine::Asset<engine::MixerGroup> group) { return MixerGroup(std::move(group)); }

  /// A single clip then counts as playing until it is stopped, and never completes.
  AudioHandler& DisableManagedStopCall();
  /// For a request that is made in case it is needed.
  AudioHandler& DisableWarning();
  /// Kept for callers that name a source while building a request; the source that counts is the one given to `Start`.
  AudioHandler& Source(const engine::Ref<engine::AudioSource>&) { return *this; }

  /// Starts it on the given source, or else on one of its group's. The handle is empty when there is no clip, and
  /// while a scene transition has the screen dark; a refused sound never completes.
  PlayingSound Start(engine::Ref<engine::AudioSource> source = nullptr);
  PlayingSound Play(engine::Ref<engine::AudioSource> source = nullptr) { return Start(source); }
  /// Starts it unless its sound is playing.
  PlayingSound Playing() { return IsSoundStarted() ? _playingSound : Start(); }
  PlayingSound Wait() { return Playing(); }
  /// Starts it as a spoken line. `talking` is told true now, and false if the line ends by itself.
  /// While voices are muted nothing happens, and the handle is empty.
  PlayingSound StartPhrase(engine::Callback<bool> talking = {});
  /// The seconds that are left. It starts the sound unless that is playing.
  explicit operator float();

  bool IsSoundStarted() const { return _playingSound.IsPlaying(); }
  bool Loop() const { return _settings.loop; }
  float Pitch() const { return _settings.pitch; }
  float Volume() const { return _settings.volume; }
  const Settings& GetSettings() const { return _settings; }
  /// A generous guess at one pass, without the interval after the last clip.
  float CalculateFullLength() const;

 private:
  struct Reminder;

  bool CanChange(std::string_view label) const;
  PlayingSound Launch(engine::Ref<engine::AudioSource> source);
  void TakeOver(const PlayingSound& duplicate) const;

  Settings _settings;
  PlayingSound _playingSound;
  std::shared_ptr<Reminder> _reminder;
};

}  // namespace Audio

using Audio::AudioHandler;

}  // namespace QEL
