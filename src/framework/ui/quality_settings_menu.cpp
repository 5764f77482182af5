/*
 * Steps a quality level up and down and shows it as a name and a bar. Awake applies the stored
 * level to the device and wires the buttons; OnEnable then shows the device's level. Both buttons
 * go through SetLevel, which changes only the display, the target and the stored preference, and
 * OnDisable hands the last target to the device.
 */
#include "framework/ui/quality_settings_menu.h"

#include "engine/device/device.h"
#include "engine/storage/preferences.h"

namespace QEL {

using namespace engine;

void QualitySettingsMenu::Describe(Fields& fields) {
  fields.Required("levelName", _levelName);
  fields.Required("fillProgress", _fillProgress);
  fields.Required("increaseLevel", _increaseLevel);
  fields.Required("decreaseLevel", _decreaseLevel);
}

void QualitySettingsMenu::SetLevel(int level) {
  const int highest = static_cast<int>(Device::QualityNames().size()) - 1;
  _targetLevel = std::clamp(level, 0, highest);
  // With six levels, level 2 puts the right edge at 2 / 5 = 0.4; the min anchor stays as it was.
  _fillProgress->SetAnchors({_fillProgress->GetAnchors().min, {FillOf(_targetLevel, highest), 1}});
  _levelName->SetText(GetLevelName(_targetLevel));
  Preferences::SetInt(settingLevelPref, _targetLevel);
}

float QualitySettingsMenu::FillOf(int level, int highest) {
  return highest > 0 ? static_cast<float>(level) / static_cast<float>(highest) : 1;
}

std::string QualitySettingsMenu::GetLevelName(int level) const { return std::string(Device::QualityNames()[level]); }

void QualitySettingsMenu::Awake() {
  Device::SetQualityLevel(Preferences::GetInt(settingLevelPref, Device::QualityLevel()));
  _increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
  _decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() { SetLevel(Device::QualityLevel()); }

void QualitySettingsMenu::OnDisable() { Device::SetQualityLevel(_targetLevel); }

}  // namespace QEL
