#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream_container.h"

namespace QEL {
namespace Audio {

/// The audio core: the groups, the master volume, and the requests for sounds.
/// A name is that of a clip in the present language or of one that all languages share, in any case.
class AudioControllerBase {
 public:
  using Clip = engine::Asset<engine::SoundClip>;
  using Names = std::vector<std::string>;
  /// Names written in place: `{"n-1", "||0.5", "n-2"}`.
  using NameList = std::initializer_list<std::string_view>;
  using Where = std::source_location;

  static constexpr std::string_view main_volume_settings_pref = "QELMainVolume";
  /// Among several names, this followed by a number is a pause of so many seconds.
  static constexpr std::string_view PAUSE = "||";

  /// A start-up hook: it makes the groups and applies the stored volumes, unless an earlier use has done so.
  static void Init();

  // Requests. Nothing is heard until one is started.

  [[nodiscard]] static AudioHandler Play(std::string_view name, Where where = Where::current());
  [[nodiscard]] static AudioHandler Play(Clip clip, Where where = Where::current());
  /// One after another. A name without a clip is skipped.
  [[nodiscard]] static AudioHandler Play(const Names& names, Where where = Where::current());
  [[nodiscard]] static AudioHandler Play(NameList names, Where where = Where::current());
  [[nodiscard]] static AudioHandler Play(SoundClips clips, Where where = Where::current());
  /// One of them, drawn by chance.
  [[nodiscard]] static AudioHandler PlayRandom(const Names& names, Where where = Where::current());
  [[nodiscard]] static AudioHandler PlayRandom(NameList names, Where where = Where::current());
  [[nodiscard]] static AudioHandler PlayRandom(const SoundClips& clips, Where where = Where::current());

  /// Starts a tune in the music group. One that is playing already just goes on.
  static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(Clip clip, float volume = 1, bool loop = true);
  /// Starts a line in the voice group. One that is being spoken already just goes on.
  static PlayingSound PlayVoice(std::string_view name, float volume = 1, bool loop = false);

  /// The clip of that name, or none.
  static Clip GetSound(std::string_view name);
  /// Its length in seconds; 0 when there is no such clip.
  static float GetSoundLength(std::string_view name);

  static bool IsSoundPlaying(std::string_view name, bool searchInWholeSequence = false);
  /// Stops it in every group, and answers how many sounds that was.
  static int StopSound(std::string_view name, float fadeDuration = 0);
  /// Stops every sound at once.
  static void Release(bool leaveMusic = false);
  static void ReleaseLeaveMusic() { Release(true); }

  /// The master volume.
  static float GetVolume();
  static void SetVolume(float volume, bool savePrefs = false);
  /// Sets the master volume to 0 or 1.
  static void Mute(bool mute, bool savePrefs = false) { SetVolume(mute ? 0 : 1, savePrefs); }
  static bool IsMuted() { return GetVolume() == 0; }
  /// Holds every sound that does not ignore the pause.
  static void Pause(bool pause);
  static bool IsPaused();

  /// The volume of the groups that are not music-like, and of those that are.
  static void SetSoundsVolume(float volume, bool savePrefs = false);
  static void SetMusicVolume(float volume, bool savePrefs = false);
  static void MuteAllStreams(bool mute, bool savePrefs = false);
  static void EnableSounds(bool enable, bool savePrefs = false) { MuteAllStreams(!enable, savePrefs); }
  /// Whether any group can be heard.
  static bool IsEnabledSounds();

  /// Throws when there is no such group.
  static AudioStreamContainer& GetGroup(int index);
  static AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }
  static std::vector<engine::Ref<AudioStreamContainer>> GetGroups();
  static std::vector<engine::Ref<AudioStreamContainer>> GetGroups(bool musicLike);

  /// False from the dark screen of a transition until its loading has passed half way.
  static bool IsValidPlay();
  /// Whether the dark screen cuts all but the music and refuses new sounds, as it does by default.
  static void ReleaseOnChangeScene(bool enabled);

  /// Gives a panel of the developer menu a switch for the music, which is not stored.
  static void AddMuteMusicToHiddenMenu(engine::Ref<engine::Object> panel);
};

/// Short questions about a group.
namespace Common {

inline bool IsMusicLikeGroup(StreamGroup group) { return AudioControllerBase::GetGroup(group).IsMusicLike(); }
inline bool IsSoloGroup(StreamGroup group) { return AudioControllerBase::GetGroup(group).Solo(); }
inline float GetGroupVolume(StreamGroup group) { return AudioControllerBase::GetGroup(group).Volume(); }
/// Whether the player's switch for its kind of sound, music or effects, is off.
inline bool IsGroupSettingsMuted(StreamGroup group) {
  return AudioControllerBase::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}

}  // namespace Common
}  // namespace Audio

using Audio::AudioControllerBase;

}  // namespace QEL
