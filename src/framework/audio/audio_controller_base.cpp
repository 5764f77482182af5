/*
 * Runs the audio groups and the master volume on top of one global `AudioCore`, made by the first
 * call that needs it. Its constructor applies the stored volume, builds the groups from the
 * settings and hooks into the scene loader. From then on a transition's dark screen releases the
 * sounds that are not music-like and clears `validPlay`, and loading progress sets it again. Calls
 * on groups walk the core's list, while master volume and pause go to `AudioListener`.
 */
#include "framework/audio/audio_controller_base.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/global.h"
#include "engine/storage/preferences.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/settings.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace QEL::Audio {

using namespace engine;

namespace {

/// Below this master volume, ads are asked to be silent too.
constexpr float kInaudible = 0.01f;
/// The progress of loading beyond which sounds are allowed again.
constexpr float kHalfLoaded = 0.5f;

struct AudioCore final : Owner {
  // The order is that of the settings and must match `StreamGroup`, whose values `GetGroup` uses
  // as indices. The pointers keep each group at a fixed address, so references handed out survive
  // growth of the vector.
  std::vector<std::unique_ptr<AudioStreamContainer>> groups;
  bool validPlay = true;

  AudioCore() {
    const float volume = Preferences::GetFloat(AudioControllerBase::main_volume_settings_pref, 1);
    AudioListener::SetVolume(volume);
    AudioListener::SetPaused(false);
    // The comparison is strict: 0.005 silences ads, 0.01 does not.
    AdsInterop::SetMuteSounds(volume < kInaudible);
    for (int index = 0; const AudioGroupSettings& settings : QELSettings::Settings().audio_groups) {
      const std::string name = AudioGroupSettings::GetDefaultNameGroup(index++);
      groups.push_back(std::make_unique<AudioStreamContainer>(settings, name));
    }
    SceneLoaderBase::OnScreenObscured().Add(TransitionHook());
    SceneLoaderBase::OnLoadProgressChange().Add({this, &AudioCore::OnSceneLoadProgressChange});
  }

  // Built afresh on each call, so `ReleaseOnChangeScene` can remove the hook without a stored
  // copy. That works only while two such actions compare equal.
  Action TransitionHook() { return {this, &AudioCore::OnSceneTransitionStart}; }

  void OnSceneTransitionStart() {
    AudioControllerBase::ReleaseLeaveMusic();
    validPlay = false;
  }

  // Each report decides anew, and exactly half is not enough: 0.5 still refuses sounds, 0.51
  // allows them.
  void OnSceneLoadProgressChange(float progress) { validPlay = progress > kHalfLoaded; }
};

AudioCore& Core() { return Global<AudioCore>(); }

}  // namespace

void AudioControllerBase::Init() { Core(); }

bool AudioControllerBase::IsSoundPlaying(std::string_view name, bool searchInWholeSequence) {
  const auto playsIt = [&](const auto& group) { return group->IsSoundPlaying(name, searchInWholeSequence); };
  return std::ranges::any_of(Core().groups, playsIt);
}

int AudioControllerBase::StopSound(std::string_view name, float fadeDuration) {
  const std::string clipName(name);  // `name` may point into a clip that goes with its sound
  int count = 0;
  for (const auto& group : Core().groups) count += group->StopSound(clipName, fadeDuration);
  return count;
}

void AudioControllerBase::Release(bool leaveMusic) {
  // With `leaveMusic`, whole groups are spared by their music-like flag; what they are playing is
  // not examined.
  for (const auto& group : leaveMusic ? GetGroups(false) : GetGroups()) group->Release();
}

float AudioControllerBase::GetVolume() {
  Init();
  return AudioListener::Volume();
}

void AudioControllerBase::SetVolume(float volume, bool savePrefs) {
  // The core must exist before the volume is set. Otherwise its constructor, run by some later
  // call, would put the stored volume over this one.
  Init();
  AudioListener::SetVolume(volume);
  // Ads follow the stored volume only: a temporary change leaves their setting alone.
  if (!savePrefs) return;
  Preferences::SetFloat(main_volume_settings_pref, volume);
  AdsInterop::SetMuteSounds(volume < kInaudible);
}

void AudioControllerBase::Pause(bool pause) {
  Init();
  AudioListener::SetPaused(pause);
}

bool AudioControllerBase::IsPaused() {
  Init();
  return AudioListener::IsPaused();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool savePrefs) {
  for (const auto& group : GetGroups(false)) group->SetVolume(volume, savePrefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool savePrefs) {
  for (const auto& group : GetGroups(true)) group->SetVolume(volume, savePrefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool savePrefs) {
  for (const auto& group : Core().groups) group->Mute(mute, savePrefs);
}

bool AudioControllerBase::IsEnabledSounds() {
  // Needs both a master volume other than 0 and at least one group that is not muted.
  return !IsMuted() && std::ranges::any_of(Core().groups, [](const auto& group) { return !group->IsMuted(); });
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
  const auto& groups = Core().groups;
  // `std::ssize` gives a signed count, so the comparison with `int` mixes no signs. With four
  // groups, 0 to 3 pass.
  if (index < 0 || index >= std::ssize(groups)) {
    throw std::out_of_range(fmt::format("there is no audio group {}", index));
  }
  return *groups[index];
}

std::vector<Ref<AudioStreamContainer>> AudioControllerBase::GetGroups() {
  std::vector<Ref<AudioStreamContainer>> groups;
  for (const auto& group : Core().groups) groups.emplace_back(group.get());
  return groups;
}

std::vector<Ref<AudioStreamContainer>> AudioControllerBase::GetGroups(bool musicLike) {
  auto groups = GetGroups();
  // Filters the fresh list of references from `GetGroups`; the core's own groups are untouched.
  std::erase_if(groups, [&](const auto& group) { return group->IsMusicLike() != musicLike; });
  return groups;
}

bool AudioControllerBase::IsValidPlay() {
  // Asking also repairs the flag: if a transition ended without a report beyond half, sounds would
  // otherwise stay refused.
  if (!SceneLoaderBase::IsLoadingLevel()) Core().validPlay = true;
  return Core().validPlay;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
  const Action hook = Core().TransitionHook();
  // Removing comes first in either case, so enabling twice does not leave two hooks.
  SceneLoaderBase::OnScreenObscured().Remove(hook);
  if (enabled) SceneLoaderBase::OnScreenObscured().Add(hook);
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(Ref<Object> panel) {
  // The switch shows "on" while the group is not muted, hence the negation both here and in the
  // callback. The callback looks the group up again instead of capturing a reference.
  CanvasConstructor::AddToggle(
      panel, "Enable Music", !GetGroup(StreamGroup::MUSIC).IsMuted(),
      [](CanvasConstructor::ChangeToggle&, bool on) { GetGroup(StreamGroup::MUSIC).Mute(!on); });
}

}  // namespace QEL::Audio
