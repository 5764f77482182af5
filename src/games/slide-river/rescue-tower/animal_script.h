#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"

namespace ResqueTower {

/// Anybody who gets into the water: a skeleton, the pictures behind and in front of it, and its bubbles.
class AnimalScript : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Puts the parts in their drawing order, the foremost at `value` and the others just under it.
  void Init(int value);
  /// Whether it is walking, jumping or swimming away.
  bool IsUnderWay() const { return isMove || isJump; }

 protected:
  engine::Ref<engine::SkeletonAnimation> character;
  engine::Ref<engine::Object> Bubbles;
  bool isMove = false;
  bool isJump = false;

 private:
  // The first and fourth lie behind the skeleton, the second and third in front. Any may be left out.
  engine::Ref<engine::SpriteRenderer> FirstPart;
  engine::Ref<engine::SpriteRenderer> SecondPart;
  engine::Ref<engine::SpriteRenderer> ThierdPart;
  engine::Ref<engine::SpriteRenderer> FourthPart;
};

}  // namespace ResqueTower
