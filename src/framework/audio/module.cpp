/*
 * Hands the audio code to the engine's registry, together with plain functions through which the
 * time scale setting and the hidden menu can reach it.
 */
#include "framework/audio/module.h"

#include "engine/registry.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_play_track.h"
#include "framework/audio/audio_toggle.h"
#include "framework/audio/button_click_sound.h"
#include "framework/core/audio_core_bridge.h"
#include "framework/devmenu/hidden_menu_extension.h"

namespace QEL {

using namespace Audio;

namespace {

// Reaches the groups that exist at the time of the call; a container starts with this off.
void HandleTimeScale(bool handle) {
  for (const auto& group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}

}  // namespace

void RegisterAudioCore(engine::Registry& registry) {
  registry.Components<AudioToggle, ButtonClickSound>();
  // A player who muted the game must not hear a scene's own sources or a film either.
  registry.OnStartUp(engine::StartUp::BeforeFirstScene, &AudioControllerBase::Init);
  registry.Add(engine::TimelineTrackType::Of<AudioPlayTrack>("Sound"));
  // A free function needs no object that would have to outlive the registry.
  registry.Add(AudioCoreBridge::TimeScaleHandler{&HandleTimeScale});
  registry.Add(Utility::HiddenMenuExtension{.method = &AudioControllerBase::AddMuteMusicToHiddenMenu,
                                            .name = "QEL.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu"});
}

}  // namespace QEL
