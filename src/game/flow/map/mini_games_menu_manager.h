#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/magnetic_list.h"
#include "game/flow/map/mini_game_icon.h"

namespace Game {

/// The map's endless strip of games. It spins in when the child comes from the kiosk, and otherwise opens on the game
/// that was played last.
class MiniGamesMenuManager final : public engine::Component {
 public:
  /// The running strip; empty in any other scene.
  static engine::Ref<MiniGamesMenuManager> Instance();
  /// The number of the game last chosen in this run; 0 before the first.
  static int& lastGameIndex();
  /// Set by the story as it leaves for the park, and cleared when a game is chosen.
  static bool& launchAfterCutScene();

  void Describe(engine::Fields& fields) override;

  float MaxIconScale() const { return maxIconScale; }
  float MinIconScale() const { return minIconScale; }
  engine::Ref<engine::Object> MiddlePoint() const { return middlePoint; }

  /// Whether it waits for the child to choose.
  bool IsReady() const { return introFinished && !_isPressed; }
  /// A visit has one press that counts. Answers whether this is it, and from then on takes no more fingers.
  bool TakePress();
  /// Starts the game last chosen as soon as the strip has come to rest.
  void ScrollerOnSelectionChangeAddListener();

  void HideAllPlayButtons();
  /// Shows the play button of the icon in the middle, once the intro is over.
  void ActivatePlayButton();

 private:
  void Validate() const override;
  void Awake() override;
  void Start() override;

  engine::Routine ShowIcons();
  engine::Routine SpinIn();
  void Scroller_OnSelectionChange(engine::Ref<engine::Object> selected);

  float maxIconScale = 1;
  float minIconScale = 1;
  engine::Ref<engine::Object> middlePoint;
  engine::Ref<engine::MagneticList> scroller;
  std::vector<engine::Ref<MiniGameIcon>> icons;
  engine::Ref<engine::Canvas> graphicRaycaster;
  int swipeNum = 0;

  bool introFinished = false;
  bool _isPressed = false;
};

}  // namespace Game
