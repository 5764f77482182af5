#pragma once

#include "engine/input/key.h"
#include "framework/ui/control_handlers.h"
#include "framework/ui/dialogue_panel.h"

namespace QEL {

/// The pop-up that is shown while the game is paused. It keeps the screen awake, and its end resumes the game.
class PausePanel final : public DialoguePanel {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowPannel(bool show, bool useTween) override;
  /// When false, the game stays paused after the app comes back from the background.
  void IgnoreApplicationPause(bool ignore) { _ignoreApplicationPause = ignore; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBlockerClick() override;
  void OnPause(bool paused);
  void OnKeyPressed(engine::Key key);
  void OnApplicationPause(bool paused);

  bool _showOnEsc = true;
  bool _ignoreApplicationPause = true;
  std::optional<int> _defaultSleepTimeout;
};

/// Pauses the game, or resumes it.
class PauseButton final : public ButtonClickHandler {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnButtonClick() override;

  bool _pause = false;
};

/// Pauses and resumes the game in turn.
class PauseToggleButton final : public ButtonClickHandler {
 private:
  void OnButtonClick() override;
};

}  // namespace QEL
