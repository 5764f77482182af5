#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace BlowScaper {

/// What a token does to the racer who sweeps through it.
struct BonusEffect {
  engine::Asset<engine::Picture> icon;  ///< the token's picture, and the indicator's
  engine::Asset<engine::Picture> back;  ///< the token's background
  engine::Color backGroundColor{1};     ///< the indicator's background
  float bonusForce = 0;                 ///< added to the push of the next release
  bool isExplosion = false;             ///< stops the racer dead
  bool isExplsionShield = false;        ///< while held, explosions do nothing

  void Describe(engine::Fields& fields);
};

/// A token that bobs between two heights across the course, and gives its effect to the first racer through it.
class BonusItem final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;

  const BonusEffect& Effect() const { return effect; }

 private:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void SetUp();
  void Sweep(bool up);

  float moveSpeed = 2;  ///< seconds for one sweep
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::SpriteRenderer> backGround;
  BonusEffect effect;
  bool isTaked = false;
};

}  // namespace BlowScaper
