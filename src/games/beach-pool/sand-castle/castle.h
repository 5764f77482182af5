#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace SandCastle {

/// One piece of a castle: a sand block, a bomb, or the trigger over the chest, which is named "Chest".
class Example final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr char kChestName[] = "Chest";
  /// Blast strength, whatever the scene says.
  static constexpr float kThrust = 130;

  void Describe(engine::Fields& fields) override;

  bool IsBomb() const { return isBomb; }
  bool IsChest() const { return GetObject().Name() == kChestName; }

  /// Centre of the blast that the next `Explosion` pushes away from.
  engine::Vec2 explosionPosition{0};
  /// Pushes the piece away from the blast for one step: hard when near, hardly when far. A piece at the very centre has
  /// no direction to go and stays.
  void Explosion(float value);
  /// The ball found the chest.
  void ChekFinishGame();

  void OnCollisionEnter(engine::Collider& other) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Validate() const override;
  void Start() override;
  void FixedUpdate() override;

  float thrust = kThrust;
  engine::Ref<engine::Rigidbody> rb;
  bool isBomb = false;
};

/// A castle layout: the pieces below it, used once per visit.
class Castle final : public engine::Component {
 public:
  /// Shows the layout and gathers its pieces.
  void Activate();
  /// A blast on every piece that is not a bomb.
  void Explosion(engine::Vec2 position, float power);
  const std::vector<engine::Ref<Example>>& Details() const { return m_CastleDetails; }

 private:
  void Validate() const override;

  std::vector<engine::Ref<Example>> m_CastleDetails;
};

}  // namespace SandCastle
