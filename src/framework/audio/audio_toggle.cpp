/*
 * Keeps a toggle and one switch for mute or vibration in step. Each time it is enabled,
 * `SetValues` reads the switch into the toggle; `OnValueChanged` carries the player's change back.
 */
#include "framework/audio/audio_toggle.h"

#include "engine/device/device.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/vibration.h"

namespace QEL::Audio {

using namespace engine;

void AudioToggle::Describe(Fields& fields) {
  fields.Required("ToggleType", _toggleType);
  ToggleButton::Describe(fields);
}

void AudioToggle::Awake() {
  const bool cannotVibrate = _toggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Device::GetPlatform());
  // The base class is not woken for a toggle that is hidden.
  if (cannotVibrate || _toggleType == Toggles::MusicDeprecated) return GetObject().SetActive(false);
  ToggleButton::Awake();
}

void AudioToggle::SetValues() {
  // While this is false, `OnValueChanged` ignores calls, so showing the state cannot write it
  // back.
  _active = false;
  SetToggle(IsSwitchedOff());
  _active = true;
}

bool AudioToggle::IsSwitchedOff() const {
  if (_toggleType == Toggles::Sounds) return AudioControllerBase::IsMuted();
  if (_toggleType == Toggles::Vibro) return !Vibration::IsEnabled();
  const auto group = Group();
  return group && AudioControllerBase::GetGroup(*group).IsMuted();
}

void AudioToggle::OnValueChanged(bool isOn) {
  if (!_active) return;
  if (_toggleType == Toggles::Sounds) AudioControllerBase::Mute(isOn, true);
  if (_toggleType == Toggles::Vibro) Vibration::SetEnabled(!isOn, true);
  // `Group` is empty for `Sounds` and `Vibro`, so at most one of these three lines acts.
  if (const auto group = Group()) AudioControllerBase::GetGroup(*group).Mute(isOn);
}

std::optional<StreamGroup> AudioToggle::Group() const {
  if (_toggleType == Toggles::FX) return StreamGroup::FX;
  if (_toggleType == Toggles::Music) return StreamGroup::MUSIC;
  if (_toggleType == Toggles::Voice) return StreamGroup::VOICE;
  return std::nullopt;
}

}  // namespace QEL::Audio
