#pragma once

#include "engine/tween/tween.h"
#include "games/beach-pool/blow-ring/blow_circle_character.h"

namespace BlowScaper {

/// Drives a rival: a burst of quick pumps, the ring's own release, and again once it has slowed down.
class Enemie final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  bool CanBeTapped() const { return canBeTapped; }
  int GeneratedTapCount() const { return generatedTapCount; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
  void DrawTapCount();
  void OnOutflate();
  void OnStop();
  void OnExplode();
  void ReArm();

  engine::Ref<BlowCircleCharacter> person;
  int maxTapCount = 8;
  int minTapCount = 4;
  int generatedTapCount = 0;
  int currentTapCount = 0;
  engine::Tween tapCooldown;
  bool canBeTapped = true;
};

}  // namespace BlowScaper
