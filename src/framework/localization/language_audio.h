#pragma once

#include "framework/localization/localization_manager.h"

namespace QEL::Audio::LanguageAudio {

/// The clip of that name in the present language, or else the one that all languages share. Both are always searched.
inline engine::Asset<engine::SoundClip> GetSoundByName(std::string_view name, bool /*multilanguage*/ = true) {
  return LocalizationManager::GetSound(name);
}

}  // namespace QEL::Audio::LanguageAudio
