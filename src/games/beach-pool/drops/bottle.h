#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "games/beach-pool/drops/drop.h"

namespace Cafe {

/// A bottle that hangs over the table with its mouth down. The juice in it sinks a step with every drip, and the
/// surface shrinks, until it is refilled.
class Bottle final : public engine::Component {
 public:
  static constexpr float kRefillSeconds = 0.5f;

  void Describe(engine::Fields& fields) override;

  /// Full, with so many drops.
  void Init(int countDrop);
  /// Back to full, in a moment.
  void Reset();
  /// One drop: the juice sinks over the outflow time and the drop forms at that pace, then falls at that speed.
  void FallingDrop(float outflowSpeed, float formingDropSpeed, float fallingDropSpeed);
  bool Empty() const { return tempCountDrop <= 0; }

  int TempCountDrop() const { return tempCountDrop; }
  engine::Ref<Cafe::Drop> Drop() const { return drop; }
  /// The colour of the juice in it, when its juice is painted.
  std::optional<engine::Color> JuiceColor() const;

 private:
  void Validate() const override;
  void Awake() override;

  // The scene
  engine::Ref<engine::Object> oval;
  engine::Ref<engine::Object> drink;
  engine::Ref<engine::Object> topPointDrink;
  engine::Ref<engine::Object> bottomPointDrink;
  engine::Ref<Cafe::Drop> drop;

  // The juice left
  float stepMovement = 0;
  float stepScale = 0;
  float startPositionOval = 0;
  int tempCountDrop = 0;
  int countDrop = 0;
};

}  // namespace Cafe
