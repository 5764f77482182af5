/*
 * Plays one clip on a source added to the track's object and counts its progress on the real clock
 * instead of asking the source where it stands. Begin sets the clocks and either plays at once or
 * leaves a handler in processing, which Update raises, to start the source later. Update advances
 * the clocks, reports finished passes and calls End, where the destroyed flag lets only the first
 * ending through.
 */
#include "games/volleyball-springboard/kit/sound_track.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"

namespace TwinKit {

using namespace engine;

namespace {

float RealNow() { return Time::Now(Clock::Real); }

}  // namespace

bool SoundTrack::IsPlayable(const Asset<SoundClip>& clip) {
  if (!clip) return false;
  if (clip->Length() > 0) return true;
  Log::Warning("The sound '{}' has no length, and is not played", clip->Name());
  return false;
}

void SoundTrack::Begin(Asset<SoundClip> clip, float volume, float pitch, float loopTime, float delayTime) {
  audioSrc = GetObject().Add<AudioSource>();
  _length = clip->Length();
  audioSrc->SetClip(std::move(clip));
  audioSrc->SetVolume(volume);
  audioSrc->SetPitch(pitch);
  audioSrc->SetLoop(loopTime != 0);
  // For a clip of 10 seconds, 0 gives 10, -1 gives infinity, which the playing time never reaches,
  // and 25 ends the track halfway through its third pass.
  _loop_time = loopTime == 0 ? _length : loopTime < 0 ? kEndless : loopTime;
  _delay_time = delayTime;
  startTime = _last_time_position = RealNow();
  _time_position = _playing_time = 0;
  if (delayTime <= 0) {
    audioSrc->Play();
    _was_started = true;
    return;
  }
  startTime += delayTime;
  // The first update that reaches the start time starts the source, and only once.
  auto started = std::make_shared<bool>(false);
  processing.Add({this, [this, started](SoundTrack&) {
                    if (*started || RealNow() < startTime) return;
                    *started = true;
                    audioSrc->Play();
                    _was_started = true;
                    start_action.Raise(*this);
                  }});
}

void SoundTrack::setTimePosition(float time) {
  if (!audioSrc || _length <= 0) return;
  audioSrc->SetTime(std::fmod(std::max(time, 0.0f), _length));
  // A jump counts as played: going from 2 to 5 adds 3, which brings the end of a timed loop
  // nearer.
  _playing_time += time - _time_position;
  _time_position = time;
  if (_time_position >= _length) {
    _time_position = std::fmod(_time_position, _length);
    complete_action.Raise(*this, _time_position);
  }
}

void SoundTrack::InitTrack() {
  startTime = _last_time_position = RealNow();
  _time_position = _playing_time = 0;
}

void SoundTrack::Update() {
  if (destroyed) return;
  const float now = RealNow();
  // At pitch 2 one real second covers 2 seconds of the clip.
  const float delta = (now - _last_time_position) * (audioSrc ? audioSrc->Pitch() : 1);
  if (_was_started) {
    if (audioSrc && audioSrc->IsPlaying()) {
      _time_position += delta;
      _playing_time += delta;
      if (_length > 0 && _time_position >= _length) {
        _time_position = std::fmod(_time_position, _length);
        complete_action.Raise(*this, _time_position);
      }
    } else if (!audioSrc || (!audioSrc->IsLooping() && !AudioListener::IsPaused())) {
      // Silence ends the track only when the source does not loop and the listener is not paused,
      // so a pause does not cut it off.
      End(true);
      return;
    }
  }
  _life_time += delta;
  _last_time_position = now;
  if (_playing_time >= _loop_time) {
    End(true);
    return;
  }
  processing.Raise(*this);
}

void SoundTrack::End(bool atEndOfSound) {
  if (destroyed) return;
  // Set before the handlers run, so that a DestroyTrack from one of them, or the OnDestroy that
  // follows, returns at once.
  destroyed = true;
  const float offset = _length > 0 ? std::fmod(_time_position, _length) : 0;
  auto clip = audioSrc ? audioSrc->Clip() : Asset<SoundClip>();
  destroy_action.Raise(*this, atEndOfSound, offset, clip);
  if (ownGameobject) {
    Destroy(GetObject());
  } else {
    if (audioSrc) {
      audioSrc->Stop();
      Destroy(audioSrc);
    }
    Destroy(this);
  }
}

}  // namespace TwinKit
