#pragma once

#include <vector>

#include "engine/core/event.h"
#include "games/beach-pool/ice-cream/ice_cream_ball.h"

namespace GameIceCreame {

/// A cone with a slot for each scoop, from the bottom up: the one that the child fills, or the one in the cloud.
class IceCreame final : public engine::Component {
 public:
  static constexpr int kNoSlot = -1;

  void Describe(engine::Fields& fields) override;

  /// Puts it back on its stand, undecorated.
  void Init();
  /// The same, with a colour for each slot, or one for all.
  void Initialize(const std::vector<engine::Color>& colors);
  void Initialize(engine::Color color) { Initialize(std::vector(_iceCreamBalls.size(), color)); }

  int SlotCount() const { return static_cast<int>(_iceCreamBalls.size()); }
  engine::Color GetColorAt(int index) const { return _iceCreamBalls.at(index)->GetColor(); }
  void SetColorAt(engine::Color color, int index) { _iceCreamBalls.at(index)->SetColor(color); }
  /// Where the slot is in the world.
  engine::Vec2 GetBallPosition(int index) const { return _iceCreamBalls.at(index)->GetObject().Position(); }
  /// The first slot of that colour, or `kNoSlot`.
  int IndexOf(engine::Color color) const;

  /// Rains sprinkles on it, and shows the topping when they have landed.
  void ShowDecor();
  void HideDecor() { _decor->SetActive(false); }
  void ShowShine();

  /// Flies into a customer's hand, and is drawn on the customer's layer from then on.
  void Move(engine::Ref<engine::Object> parent, float duration, engine::SortingLayer sortingLayer);
  /// Raised when it has reached the hand.
  engine::Event<>& OnMoveEnd() { return _onMoveEnd; }

 private:
  void Awake() override;
  engine::Routine FlyInto(engine::Ref<engine::Object> hand, float duration, engine::SortingLayer sortingLayer);

  std::vector<engine::Ref<IceCreamBall>> _iceCreamBalls;
  engine::Ref<engine::Object> _decor;
  float _overshootY = 2;

  // The cone in the cloud has none of these.
  engine::Asset<engine::SoundClip> _soundFlying;
  engine::Asset<engine::SoundClip> _soundDecor;
  engine::Asset<engine::SoundClip> _soundShine;
  engine::Ref<engine::ParticleSystem> _particleDecor;
  engine::Ref<engine::ParticleSystem> _particleShine;
  engine::Ref<engine::Object> _shadow;
  engine::Ref<engine::SortingGroup> _sortingGroup;

  // How it stands at first. The place is within its parent, because the cloud shrinks to nothing between orders.
  engine::Ref<engine::Object> _startParent;
  engine::Vec2 _startPosition{0};
  engine::Vec2 _startScale{1};
  engine::SortingLayer _startSortingLayer;

  engine::Event<> _onMoveEnd;
};

}  // namespace GameIceCreame
