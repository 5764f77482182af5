/*
 * Opens a quit question on Escape and closes it on the next press. It listens for the key only
 * while enabled, and _panel tells ShowQuitDialogue which of the two to do.
 */
#include "framework/ui/quit_menu.h"

#include "engine/app.h"
#include "framework/core/key_listener.h"
#include "framework/localization/localization_manager.h"

namespace QEL {

using namespace engine;

void QuitMenu::Describe(Fields& fields) {
  fields.Optional("localizationKey", _localizationKey);
  fields.Optional("defaultMessage", _defaultMessage);
  fields.Action("ShowQuitDialogue", this, &QuitMenu::ShowQuitDialogue);
  fields.Action("HideDialogue", this, &QuitMenu::HideDialogue);
}

void QuitMenu::ShowQuitDialogue() {
  // _panel is not cleared here. It tests false once the panel is destroyed, so a press during the
  // closing half second only repeats a HideMessage that does nothing.
  if (_panel) return _panel->HideMessage();
  _panel = WarningPanel::Show(LocalizationManager::GetString(_localizationKey, _defaultMessage), false, true);
  _panel->OnAccept(&App::Quit, false).OnCancel(nullptr, true).OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
  if (const Ref<WarningPanel> panel = std::exchange(_panel, nullptr)) panel->HideMessage();
}

void QuitMenu::OnEnable() { KeyListener::AddKey(Key::Escape, {this, &QuitMenu::OnKeyPressed}); }

void QuitMenu::OnDisable() {
  KeyListener::OnKeyPressed().Remove({this, &QuitMenu::OnKeyPressed});
  HideDialogue();  // the panel outlives scenes, and would cover the next one
}

void QuitMenu::OnKeyPressed(Key key) {
  if (key == Key::Escape) ShowQuitDialogue();
}

}  // namespace QEL
