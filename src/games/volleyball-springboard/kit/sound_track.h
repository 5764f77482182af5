#pragma once

#include <limits>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace TwinKit {

class SoundTrack;

/// Called with the track.
using ProcessingSound = engine::Callback<SoundTrack&>;
/// Called with the track and how far into its next pass the clip is, in seconds.
using CompleteSound = engine::Callback<SoundTrack&, float>;
/// Called once as the track ends: whether the clip had played out, where it stood, and the clip itself.
using DestroySound = engine::Callback<SoundTrack&, bool, float, engine::Asset<engine::SoundClip>>;

/// A sound on a source of its own, which keeps its own clock on real time, so that the time scale never slows it.
/// It ends when its clip has played out or its loop time is over, and then takes its source away, or its whole object
/// if it made one.
class SoundTrack : public engine::Component {
 public:
  static constexpr float kEndless = std::numeric_limits<float>::infinity();

  /// Plays on a new object named "[~SOUND]" and the clip's name. `loopTime` 0 plays once, below 0 loops for ever,
  /// above 0 loops for so many seconds. Empty when the clip is.
  template <class Track>
  static engine::Ref<Track> PlaySound(engine::Asset<engine::SoundClip> clip, float volume, float pitch, float loopTime,
                                      float delayTime) {
    if (!IsPlayable(clip)) return nullptr;
    auto object = engine::Object::Create("[~SOUND]" + clip->Name());
    auto track = PlaySound<Track>(object, std::move(clip), volume, pitch, loopTime, delayTime);
    track->ownGameobject = true;
    return track;
  }
  /// The same on that object.
  template <class Track>
  static engine::Ref<Track> PlaySound(engine::Ref<engine::Object> target, engine::Asset<engine::SoundClip> clip,
                                      float volume, float pitch, float loopTime, float delayTime) {
    if (!target || !IsPlayable(clip)) return nullptr;
    auto track = target->Add<Track>();
    track->Begin(std::move(clip), volume, pitch, loopTime, delayTime);
    return track;
  }

  /// Jumps to that place in the clip. Past its end it wraps round and reports the pass.
  void setTimePosition(float time);
  /// Ends the track as if it had been cut off.
  void DestroyTrack() { End(false); }
  /// Starts the clocks afresh.
  void InitTrack();

  engine::Ref<engine::AudioSource> AudioSrc() const { return audioSrc; }
  float time_position() const { return _time_position; }
  float playing_time() const { return _playing_time; }
  float life_time() const { return _life_time; }
  float loop_time() const { return _loop_time; }
  float delay_time() const { return _delay_time; }
  bool was_started() const { return _was_started; }
  float length() const { return _length; }
  float created_time() const { return startTime - _delay_time; }
  bool IsEnded() const { return destroyed; }
  float volume() const { return audioSrc ? audioSrc->Volume() : 0; }
  void set_volume(float value) const {
    if (audioSrc) audioSrc->SetVolume(value);
  }
  float pitch() const { return audioSrc ? audioSrc->Pitch() : 1; }
  void set_pitch(float value) const {
    if (audioSrc) audioSrc->SetPitch(value);
  }

  template <class... Args>
  static bool IsHandlerAttached(const engine::Event<Args...>& event, const engine::Callback<Args...>& handler) {
    return event.Contains(handler);
  }

  engine::Event<SoundTrack&, float> complete_action;
  engine::Event<SoundTrack&> start_action;
  engine::Event<SoundTrack&> processing;
  engine::Event<SoundTrack&, bool, float, engine::Asset<engine::SoundClip>> destroy_action;

 protected:
  void Update() override;
  void OnDestroy() override { End(false); }

 private:
  /// A clip of no length would never be heard, and would divide its clock by 0: it is logged and left out.
  static bool IsPlayable(const engine::Asset<engine::SoundClip>& clip);
  void Begin(engine::Asset<engine::SoundClip> clip, float volume, float pitch, float loopTime, float delayTime);
  void End(bool atEndOfSound);

  bool ownGameobject = false;
  engine::Ref<engine::AudioSource> audioSrc;
  float _last_time_position = 0;
  float _time_position = 0;
  float _playing_time = 0;
  float _life_time = 0;
  float _loop_time = 0;
  float _delay_time = 0;
  bool _was_started = false;
  float _length = 0;
  float startTime = 0;
  bool destroyed = false;
};

}  // namespace TwinKit
