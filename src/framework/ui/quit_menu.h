#pragma once

#include "engine/engine.h"
#include "engine/input/key.h"
#include "framework/ui/warning_panel.h"

namespace QEL {

/// Asks whether to quit when Escape or the back key is pressed.
class QuitMenu final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Opens the question, or closes it when it is open.
  void ShowQuitDialogue();
  void HideDialogue();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnKeyPressed(engine::Key key);

  std::string _localizationKey = "quit_dialogue";
  std::string _defaultMessage = "Do you want to quit ?";
  engine::Ref<WarningPanel> _panel;
};

}  // namespace QEL
