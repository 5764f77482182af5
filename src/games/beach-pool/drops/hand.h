#pragma once

#include "engine/core/event.h"
#include "engine/physics/touch.h"
#include "engine/scene/component.h"
#include "games/beach-pool/drops/drop.h"

/// Something to tap, which tells whoever listens when a finger comes down on it and when it lifts.
class SpriteTouchHandler final : public engine::Component, public engine::TouchListener {
 public:
  static engine::Event<engine::Ref<SpriteTouchHandler>>& ObjTouchStart();
  static engine::Event<engine::Ref<SpriteTouchHandler>>& ObjTouchUp();

 private:
  void OnPress(const engine::Touch& touch) override;
  void OnRelease(const engine::Touch& touch) override;
};

namespace Cafe {

/// The hand that holds the glass. A tap on a bottle carries the glass under it, once the game has begun.
class Hand final : public engine::Component {
 public:
  /// Where the glass has gone.
  static engine::Event<ObjectPosition>& HandPositionEvent();

  /// The farthest from a hanging drop that a tap on its bottle may be, to let it go.
  static constexpr float kTutorialReach = 2;

  void Describe(engine::Fields& fields) override;

  /// Moves under the bottle of that colour: "green", "pink", "orange" or "blue". Any other name does nothing.
  void MoveHand(std::string_view color);
  void StartGame() { game = true; }
  void StoptGame() { game = false; }
  bool IsInGame() const { return game; }
  ObjectPosition Position() const { return handPosition; }
  /// Where the hand stands for that colour.
  engine::Vec2 PlaceFor(ObjectPosition position) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnTouch(engine::Ref<SpriteTouchHandler> touched);
  void ContinueTutorial(const engine::Object& touched);

  // The scene
  engine::Vec2 greenPosition{0};
  engine::Vec2 pinkPosition{0};
  engine::Vec2 orangePosition{0};
  engine::Vec2 bluePosition{0};
  float _moveSeconds = 0.18f;

  ObjectPosition handPosition = ObjectPosition::green;
  bool game = false;
};

}  // namespace Cafe
