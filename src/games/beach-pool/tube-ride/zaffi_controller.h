#pragma once

#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace RollerCoaster {

/// The girl in her ring: the finger steers her sideways, stars and obstacles are switched off as she meets them, and
/// the tube's walls push her back towards its middle.
class ZaffiController final : public engine::Component, public engine::ContactListener {
 public:
  /// What a wall pushes her by in each physics step of the contact.
  static constexpr float kWallPush = 0.075f;
  /// How far below the top of the screen the finger's height is held, in pixels, so that a finger at the very top
  /// still steers.
  static constexpr float kBottomMargin = 70;

  void Describe(engine::Fields& fields) override;

  /// Brings back every star and obstacle that she has met.
  void ActivateObstacle();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Validate() const override;
  void FixedUpdate() override;
  void Steer();
  void PointAtStar();
  bool IsTutorialDone() const;

  float m_MoveSpeed = 6;
  engine::Ref<engine::Object> m_Star;
  engine::Vec2 m_MousePosition{0};
  std::vector<engine::Ref<engine::Collider>> m_ObstacleList;
  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_StarList;
  bool isCanMove = true;
  bool _isWaitingForStar = false;
};

}  // namespace RollerCoaster
