#pragma once

#include "engine/engine.h"
#include "engine/physics/touch.h"

namespace Game {

/// A play button that pops in, and wears a decoration if its game is paid for in gold.
class PlayButton final : public engine::Component {
 public:
  /// The latest one made.
  static engine::Ref<PlayButton> Instance();

  void Describe(engine::Fields& fields) override;
  /// Grows it to the size that it was given in the scene.
  void Action(int direction = 0);
  /// Shows the decoration of a gold game.
  void InitSprite();

  bool IsGoldGame = false;
  bool isRewardedButton = false;

 private:
  void Awake() override;
  void Start() override;
  void Update() override { InitSprite(); }

  engine::Ref<engine::Object> _splesh;
  engine::Vec2 _scale{1};
};

/// A thing in the world whose touch leads straight to the map.
class PlayScript final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Action("Play", this, &PlayScript::Play); }
  void Play();

 private:
  void OnPress(const engine::Touch& /*touch*/) override { Play(); }
};

}  // namespace Game
