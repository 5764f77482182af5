/*
 * Turns the short `PlaySound` forms into requests that are built, tuned and started in one
 * expression. The forms without a source return the `PlayingSound`, which the caller can await.
 * Those with a source end in `StartOn`, which adds pitch and completion and returns the time left.
 * The forms for names written in place only convert their list and pass it to the `Names` form.
 */
#include "framework/audio/audio_controller.h"

namespace QEL {

using namespace engine;
using Audio::SoundClips;

namespace {

// Holds the settings that all forms share, so that a change here reaches both families.
AudioHandler Tuned(AudioHandler request, StreamGroup group, float volume, bool loop) {
  return request.Group(group).Volume(volume).Loop(loop);
}

// Spreads one interval over the whole sequence: three names with 0.5 give {0.5, 0.5, 0.5}. At 0 or
// below nothing is added, and the request stays as `Play` made it.
AudioHandler Spaced(const AudioController::Names& names, float interval) {
  AudioHandler request = AudioController::Play(names);
  if (interval > 0) request.AddIntervals(std::vector<float>(names.size(), interval));
  return request;
}

// Pitch and callback are set on the request, so they must come before `Start`. The time left is
// read right after it, when it still covers the whole sound.
float StartOn(Ref<AudioSource> source, AudioHandler request, float pitch, Action onComplete) {
  return request.Pitch(pitch).OnComplete(std::move(onComplete)).Start(source).TimeLeft();
}

}  // namespace

PlayingSound AudioController::PlaySound(std::string_view name, StreamGroup group, float volume, bool loop) {
  return Tuned(Play(name), group, volume, loop).Start();
}

PlayingSound AudioController::PlaySound(Clip clip, StreamGroup group, float volume, bool loop) {
  return Tuned(Play(std::move(clip)), group, volume, loop).Start();
}

PlayingSound AudioController::PlaySound(SoundClips clips, StreamGroup group, std::vector<float> intervals, float volume,
                                        bool loop) {
  // The intervals come from the caller as a list and are passed on unchanged, unlike the single
  // interval of the name forms, which `Spaced` repeats.
  return Tuned(Play(std::move(clips)).Intervals(std::move(intervals)), group, volume, loop).Start();
}

PlayingSound AudioController::PlaySound(const Names& names, StreamGroup group, float interval, float volume,
                                        bool loop) {
  return Tuned(Spaced(names, interval), group, volume, loop).Start();
}

PlayingSound AudioController::PlaySound(NameList names, StreamGroup group, float interval, float volume, bool loop) {
  // Copies the views into strings of their own. The `Names` type also selects the other overload,
  // so this does not call itself.
  return PlaySound(Names(names.begin(), names.end()), group, interval, volume, loop);
}

float AudioController::PlaySound(std::string_view name, Source source, StreamGroup group, float volume, bool loop,
                                 float pitch, Action onComplete) {
  return StartOn(source, Tuned(Play(name), group, volume, loop), pitch, std::move(onComplete));
}

float AudioController::PlaySound(Clip clip, Source source, StreamGroup group, float volume, bool loop, float pitch,
                                 Action onComplete) {
  return StartOn(source, Tuned(Play(std::move(clip)), group, volume, loop), pitch, std::move(onComplete));
}

float AudioController::PlaySound(SoundClips clips, Source source, StreamGroup group, std::vector<float> intervals,
                                 float volume, bool loop, float pitch, Action onComplete) {
  // The intervals are set before tuning because `Tuned` knows only the settings common to all
  // forms.
  const AudioHandler request = Play(std::move(clips)).Intervals(std::move(intervals));
  return StartOn(source, Tuned(request, group, volume, loop), pitch, std::move(onComplete));
}

float AudioController::PlaySound(const Names& names, Source source, StreamGroup group, float interval, float volume,
                                 bool loop, float pitch, Action onComplete) {
  return StartOn(source, Tuned(Spaced(names, interval), group, volume, loop), pitch, std::move(onComplete));
}

float AudioController::PlaySound(NameList names, Source source, StreamGroup group, float interval, float volume,
                                 bool loop, float pitch, Action onComplete) {
  return PlaySound(Names(names.begin(), names.end()), source, group, interval, volume, loop, pitch,
                   std::move(onComplete));
}

// Reaches all the groups of the chosen kind, not just `MUSIC` or `FX`. The flag for storing is
// left at its default of false, so the stored volumes stay as they are.
void AudioController::SetStreamsVolume(float volume, bool isMusic) {
  if (isMusic) {
    SetMusicVolume(volume);
  } else {
    SetSoundsVolume(volume);
  }
}

}  // namespace QEL
