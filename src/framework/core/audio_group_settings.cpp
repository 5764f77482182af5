/*
 * Binds the settings of an audio group to their field names and gives group indexes a readable
 * name.
 */
#include "framework/core/audio_group_settings.h"

namespace QEL::Audio {

void AudioGroupSettings::Describe(engine::Fields& fields) {
  fields.Optional("volume_multiplier", volume_multiplier);
  fields.Optional("isMusicLike", isMusicLike);
  fields.Optional("isSoloGroup", isSoloGroup);
}

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
  switch (index) {
    case FX:
      return "FX";
    case VOICE:
      return "VOICE";
    case MUSIC:
      return "MUSIC";
    default:
      // Negative indexes end here too: -1 gives "Id -1".
      return "Id " + std::to_string(index);
  }
}

}  // namespace QEL::Audio
