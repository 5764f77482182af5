#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace SandCastle {

/// One of the slingshot's shots. It rests in the sling as a kinematic body, and flies as a dynamic one.
/// Its object carries the tag "Ball", by which the castle knows it.
class Ball final : public engine::Component {
 public:
  static constexpr char kTag[] = "Ball";

  void Describe(engine::Fields& fields) override;

  /// Launched, and not yet back in the sling.
  bool isThrowed = false;

  engine::Vec2 pose() const { return GetObject().Position(); }
  /// Sets it flying with that impulse.
  void Push(engine::Vec2 force);
  void ActivateRb();
  /// Stops it dead and holds it where it is.
  void DesactivateRb();
  /// Whether a finger can take it: only while it waits in the sling.
  void SetGrippable(bool grippable);

  static bool IsBall(const engine::Collider& collider) { return collider.GetObject().Tag() == kTag; }

 private:
  void Validate() const override;
  void Awake() override;

  engine::Ref<engine::Rigidbody> _rb;
  engine::Ref<engine::Collider> col;
  /// A wider circle than the ball, for small fingers.
  engine::Ref<engine::Collider> _grip;
};

/// The edge of the play field. A ball that flies out bursts there, and the blast still shakes the castle.
class Borders final : public engine::Component, public engine::ContactListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace SandCastle
