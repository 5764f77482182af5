#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/core/routine.h"
#include "engine/physics/touch.h"
#include "engine/scene/template.h"

namespace WaterGun {

/// A water balloon that a child threw. It flies at the screen, tumbling and growing, and bursts over it.
class Ball final : public engine::Component {
 public:
  /// How near the balloon comes before it bursts.
  static constexpr float kBurstDepth = -10;

  void Describe(engine::Fields& fields) override;

  /// Its colour, and a tilt towards the side that the thrower faces.
  void SetSkin(int skin, float scaleX);
  void InitSkeleton();
  /// Hides it.
  void Delete() { GetObject().SetActive(false); }

  /// Raised with the balloon's object once the burst is over.
  engine::Event<engine::Ref<engine::Object>>& OnExploded() { return _onExploded; }

 private:
  void Start() override;
  void Update() override;
  engine::Routine Explode();

  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Asset<engine::Template> _explosionGO;
  bool _isFly = false;
  engine::Event<engine::Ref<engine::Object>> _onExploded;
};

/// The scene behind the children: a tap on it throws a balloon there.
class SceneScript final : public engine::Component, public engine::TouchListener {
 private:
  void OnPress(const engine::Touch& touch) override;
};

}  // namespace WaterGun
