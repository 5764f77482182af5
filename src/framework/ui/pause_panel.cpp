/*
 * Ties a pop-up to the game's pause. Escape, the blocker, the buttons and the app's own pause
 * change PauseManager, whose event comes back to OnPause, which opens or closes the panel. The
 * panel follows the pause: calling ShowPannel directly does not change it. An open panel also
 * keeps the device from sleeping.
 */
#include "framework/ui/pause_panel.h"

#include "engine/app.h"
#include "engine/device/device.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/key_listener.h"
#include "framework/core/pause_manager.h"

namespace QEL {

using namespace engine;

void PausePanel::Describe(Fields& fields) {
  DialoguePanel::Describe(fields);
  fields.Optional("show_on_esc", _showOnEsc);
  fields.Optional("ignore_application_pause", _ignoreApplicationPause);
  fields.Action("IgnoreApplicationPause", this, &PausePanel::IgnoreApplicationPause);
}

void PausePanel::ShowPannel(bool show, bool useTween) {
  DialoguePanel::ShowPannel(show, useTween);
  // Taken once, before the first change, or the panel's own setting would be mistaken for the
  // device's.
  if (!_defaultSleepTimeout) _defaultSleepTimeout = Device::SleepTimeout();
  if (_defaultSleepTimeout != Device::kNeverSleep) {
    Device::SetSleepTimeout(show ? Device::kNeverSleep : *_defaultSleepTimeout);
  }
}

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  // Catches up with a pause that began while the panel was disabled and not listening.
  OnPause(PauseManager::IsPaused());
  PauseManager::OnPause().Add({this, &PausePanel::OnPause});
  App::OnPause().Add({this, &PausePanel::OnApplicationPause});
  if (_showOnEsc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::OnKeyPressed});
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  PauseManager::OnPause().Remove({this, &PausePanel::OnPause});
  App::OnPause().Remove({this, &PausePanel::OnApplicationPause});
  // The panel has stopped listening by now, so ending the pause does not call ShowPannel on it
  // while it is being disabled.
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  if (_showOnEsc) KeyListener::OnKeyPressed().Remove({this, &PausePanel::OnKeyPressed});
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::OnPause(bool paused) {
  if (!AdsInterop::IsFullscreenAdVisible()) ShowPannel(paused, true);
}

void PausePanel::OnKeyPressed(Key key) {
  if (key == Key::Escape) PauseManager::TogglePause();
}

void PausePanel::OnApplicationPause(bool paused) {
  if (paused && !_ignoreApplicationPause) PauseManager::SetPause(true);
}

void PauseButton::Describe(Fields& fields) {
  fields.Optional("pause", _pause);
  ButtonClickHandler::Describe(fields);
}

void PauseButton::OnButtonClick() { PauseManager::SetPause(_pause); }

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace QEL
