#pragma once

#include "framework/audio/audio_controller.h"
#include "framework/audio/vibration.h"
#include "framework/localization/localization_manager.h"

/// The player's settings, as the game's own screens see them. Setting one stores it.
namespace Game::GameSettings {
namespace detail {

inline auto& Effects() { return QEL::AudioController::GetGroup(QEL::StreamGroup::FX); }
inline auto& Music() { return QEL::AudioController::GetGroup(QEL::StreamGroup::MUSIC); }

/// An event that nothing raises.
struct SilentEvent {
  void Add(const engine::Callback<bool>& /*handler*/) const {}
  void Remove(const engine::Callback<bool>& /*handler*/) const {}
};

}  // namespace detail

// Music and sounds are one switch, and it tells nobody.

inline bool IsSoundsEnabled() { return !detail::Effects().IsMuted(); }
inline void EnableSounds(bool enable) { QEL::AudioController::MuteAllStreams(!enable, true); }
inline bool IsMusicEnabled() { return IsSoundsEnabled(); }
inline void EnableMusic(bool enable) { EnableSounds(enable); }
inline detail::SilentEvent OnSoundsEnabled() { return {}; }
inline detail::SilentEvent OnMusicEnabled() { return {}; }

// Volumes, from 0 to 1.

inline float GetMusicVol() { return detail::Music().Volume(); }
inline void SetMusicVol(float volume) { detail::Music().SetVolume(volume, true); }
inline QEL::SafeEvent<float>& OnMusicVolumeChanged() { return detail::Music().OnGroupVolumeChanged(); }
inline float GetSoundsVol() { return detail::Effects().Volume(); }
inline void SetSoundsVol(float volume) { detail::Effects().SetVolume(volume, true); }
inline QEL::SafeEvent<float>& OnSoundsVolumeChanged() { return detail::Effects().OnGroupVolumeChanged(); }

// Vibration

inline bool IsVibroEnabled() { return QEL::Vibration::IsEnabled(); }
inline void EnableVibro(bool enable) { QEL::Vibration::SetEnabled(enable, true); }
inline QEL::SafeEvent<bool>& OnVibroEnabled() { return QEL::Vibration::OnVibroEnabled(); }

// The language is the framework's to choose: a game cannot change it.

inline QEL::Language GetCurrentLang() { return QEL::LocalizationManager::GetLanguage(); }
inline void SetCurrentLang(QEL::Language /*lang*/) {}

}  // namespace Game::GameSettings
