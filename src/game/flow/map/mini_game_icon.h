#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace Game {

/// A game's picture on the map's strip. It is largest in the middle, and a press starts its game.
class MiniGameIcon final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  int GameIndex() const { return gameIndex; }
  /// Whether its game's scene is missing. It then only stirs when it is tapped.
  bool IsAsleep() const { return _isAsleep; }

  /// Starts the game once the strip has brought the icon to its middle.
  void OnIconButtonPress();
  /// Starts the game at once.
  void OnPlayButtonPress();
  void ShowPlayButton();
  void HidePlayButton();

 private:
  void Validate() const override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void GetValues();
  /// Answers whether this press is the one that chooses the game.
  bool Choose();

  int gameIndex = 0;
  engine::Ref<engine::Object> playButton;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Animator> _animator;

  float maxScale = 1;
  float minScale = 1;
  engine::Ref<engine::Object> middlePoint;
  bool _isAsleep = false;
};

}  // namespace Game
