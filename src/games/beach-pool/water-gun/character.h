#pragma once

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/touch.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/template.h"

namespace WaterGun {

/// A child of the water-balloon gallery, hiding in one place. For each turn it steps out with a water gun, waits a
/// moment and throws a balloon at the screen, unless the child player splashes it first. Then it walks back and asks
/// for the next child.
class Character final : public engine::Component, public engine::TouchListener {
 public:
  /// The kinds of child; each is also the name of its skin.
  enum class Type { CatDaughter, DogSon, Orvik, PandaDaughter, PandaSon, RaccoonSon, RhinoDaughter, RhinoSon };

  /// Raised when a child that can still be hit is tapped, before the player's balloon flies.
  static engine::Event<Character&>& ClickEvent();

  void Describe(engine::Fields& fields) override;

  /// Starts a turn.
  void Init();
  /// Throws, unless it was hit first. Called a moment after it has stepped out.
  void Shot();
  /// Dresses the child as the quest's kind when none of that kind is out, and as the drawn one otherwise.
  void GenerateSkin(int index);

  Type GetType() const { return _type; }
  /// Whether it can still throw, and so still be hit.
  bool IsCanShot() const { return _isCanShot; }
  /// Out of its hiding place, for a turn.
  bool IsShown() const { return GetObject().IsActiveSelf(); }
  engine::Vec2 TargetPosition() const { return _target->Position(); }
  engine::SkeletonAnimation& Skeleton() const { return *_characterAnimation; }

 private:
  void Validate() const override;
  void Start() override;
  void OnDestroy() override;
  void OnPress(const engine::Touch& touch) override;

  void FirstStart();
  void ShowTutorial();
  void PlaceSprays();
  void OnEvent(std::string_view event);
  void OnComplete(std::string_view clip);
  void CreateBall();
  void ClearWeapon();
  void WalkBack();
  void Hidden();

  engine::Ref<engine::SkeletonAnimation> _characterAnimation;
  engine::Ref<engine::Object> _ball;  ///< the balloon in its paw
  engine::Ref<engine::SkeletonAnimation> _ballSkeletonAnimation;
  engine::Asset<engine::Template> _ballPrefab;
  engine::Ref<engine::Object> _target;
  float _endPosition = 2;
  engine::Ref<engine::ParticleSystem> _particle1;
  engine::Ref<engine::ParticleSystem> _particle2;

  Type _type = Type::CatDaughter;
  engine::Vec2 _startPosition{0};
  float _startScaleX = 0;
  float _randomTime = 0;
  bool _isCanShot = false;
  int _skin = 1;
  bool _isStart = false;
};

}  // namespace WaterGun
