#include "framework/audio/button_click_sound.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/vibration.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"

namespace QEL::Audio {
namespace {

constexpr int64_t kBuzzMilliseconds = 20;

}  // namespace

void ButtonClickSound::Play() {
  // A warning may be up before start-up has found the sounds.
  if (LocalizationManager::Storage()) {
    AudioControllerBase::Play(QELSettings::Settings().click_btn_sound).IgnorePause(true).Start();
  }
  Vibration::Vibrate(kBuzzMilliseconds);
}

}  // namespace QEL::Audio
