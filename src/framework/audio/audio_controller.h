#pragma once

#include "framework/audio/audio_controller_base.h"

namespace QEL {

/// The game's one way to its sounds: all of `AudioControllerBase`, and short forms that start a sound at once.
///
///     AudioController::PlaySound("fx-9");
///     AudioController::PlaySound("WaterLoop", StreamGroup::FX, 0.2f, true);
///     co_await AudioController::PlaySound({"n-1", "||0.5", "n-2"}, StreamGroup::VOICE);
///     co_await Seconds(AudioController::GetSoundLength("n-3") + 0.2f);
class AudioController final : public Audio::AudioControllerBase {
 public:
  using Source = engine::Ref<engine::AudioSource>;
  using enum StreamGroup;

  static PlayingSound PlaySound(std::string_view name, StreamGroup group = FX, float volume = 1, bool loop = false);
  static PlayingSound PlaySound(Clip clip, StreamGroup group = FX, float volume = 1, bool loop = false);
  /// One after another, each after its interval.
  static PlayingSound PlaySound(Audio::SoundClips clips, StreamGroup group = FX, std::vector<float> intervals = {},
                                float volume = 1, bool loop = false);
  /// One after another, with the interval before each, the first included.
  static PlayingSound PlaySound(const Names& names, StreamGroup group = FX, float interval = 0, float volume = 1,
                                bool loop = false);
  static PlayingSound PlaySound(NameList names, StreamGroup group = FX, float interval = 0, float volume = 1,
                                bool loop = false);

  // The same on the caller's source, or with `nullptr` on one of the group's. They answer how long the sound will last.

  static float PlaySound(std::string_view name, Source source, StreamGroup group = FX, float volume = 1,
                         bool loop = false, float pitch = 1, engine::Action onComplete = {});
  static float PlaySound(Clip clip, Source source, StreamGroup group = FX, float volume = 1, bool loop = false,
                         float pitch = 1, engine::Action onComplete = {});
  static float PlaySound(Audio::SoundClips clips, Source source, StreamGroup group = FX,
                         std::vector<float> intervals = {}, float volume = 1, bool loop = false, float pitch = 1,
                         engine::Action onComplete = {});
  static float PlaySound(const Names& names, Source source, StreamGroup group = FX, float interval = 0,
                         float volume = 1, bool loop = false, float pitch = 1, engine::Action onComplete = {});
  static float PlaySound(NameList names, Source source, StreamGroup group = FX, float interval = 0, float volume = 1,
                         bool loop = false, float pitch = 1, engine::Action onComplete = {});

  // For one group.

  using AudioControllerBase::IsSoundPlaying;
  using AudioControllerBase::Release;
  using AudioControllerBase::StopSound;
  static bool IsSoundPlaying(std::string_view name, StreamGroup group) { return GetGroup(group).IsSoundPlaying(name); }
  static int StopSound(std::string_view name, StreamGroup group) { return GetGroup(group).StopSound(name); }
  static void Release(StreamGroup group) { GetGroup(group).Release(); }

  static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
  /// None of these stores the volume.
  static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
  static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
  static void SetStreamsVolume(float volume, bool isMusic);

  static void MuteStreams(StreamGroup group, bool mute, bool save = false) { GetGroup(group).Mute(mute, save); }
  /// Switches the music on or off, and stores that.
  static void EnableMusic(bool enable) { MuteStreams(MUSIC, !enable, true); }
};

}  // namespace QEL
