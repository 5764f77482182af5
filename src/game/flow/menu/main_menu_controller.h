#pragma once

#include "framework/scenes/scenes.h"
#include "game/flow/menu/button_play.h"

namespace Game {

/// Begins the day: makes the data store, starts the music, and leads from the play button into the story.
class MainMenuController final : public engine::Component {
 public:
  /// Empty outside the menu.
  static engine::Ref<MainMenuController> Instance();

  void Describe(engine::Fields& fields) override;
  /// Leaves the menu once the button has had its moment.
  void HandleClick();

 private:
  void Start() override;
  void Leave();

  engine::Ref<ButtonPlay> _buttonPlay;
  /// Where the button leads in place of the story.
  QEL::Scenes _sceneForTest = QEL::Scenes::None;
};

}  // namespace Game
