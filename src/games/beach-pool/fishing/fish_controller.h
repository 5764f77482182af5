#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/physics/path_follower.h"
#include "engine/physics/touch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace Fishing {

/// A fish on its way round the pond. It is pale while it swims and bright while it leaps, and only a leaping one can be
/// caught. The pail's own fish are the same, without a collider.
class FishController final : public engine::Component, public engine::TouchListener {
 public:
  /// The fish's colour.
  enum class Type { orange, green, purple, yellow, pink };

  /// How long a fish stays out of the water after it turns to the right.
  static constexpr float kSecondsOutOfWater = 1.5f;
  static constexpr float kSwimSpeed = 2;
  static constexpr float kSecondsToThePail = 1;

  /// A fish out of the water was tapped.
  static engine::Event<engine::Ref<FishController>>& ClickEvent();

  void Describe(engine::Fields& fields) override;

  Type GetType() const { return type; }
  /// Whether taps go by it: under water, or caught already.
  bool IsInWater() const { return isInWater; }
  bool IsDown() const { return isDown; }
  engine::Object& Image() const { return *image; }

  /// Back where it started, out of the water, and off along its path.
  void Init();
  void Follow();
  /// Caught: it flies into the pail, which counts it on arrival.
  void JumpToVedro();

  /// A leap of that many seconds, for a scene's own use.
  void Up(float time);
  void Down();
  bool isActive() const { return !isInWater; }

 private:
  void Start() override;
  void Update() override;
  void OnPress(const engine::Touch& touch) override;

  void CheckDirection();
  void Leap();
  void Dive();
  void Splash() const;
  engine::Routine ChekMove();

  // The scene
  engine::Ref<engine::Object> image;
  engine::Ref<engine::SpriteRenderer> _picture;
  engine::Ref<engine::PathFollower> _follower;
  std::string typeWay;
  engine::Asset<engine::Picture> up;
  engine::Asset<engine::Picture> down;
  Type type = Type::orange;
  float _speed = kSwimSpeed;                ///< slower in the pail
  engine::Asset<engine::Template> _splash;  ///< left where it breaks the surface

  // The state of its swim
  int direction = 0;  ///< 1 while it moves right, 2 while it moves left
  engine::Vec2 m_lastPosition{0};
  engine::Vec2 startPosition{0};
  bool isInWater = false;
  bool isDown = false;
  float lastChange = 0;
};

}  // namespace Fishing
