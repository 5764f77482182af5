#pragma once

#include "games/volleyball-springboard/springboard/kit.h"

namespace JumpingFromSpringboard {

/// The way in to the springboard: the family come to the pool in their outfits, the girl says what they will play,
/// and all cheer under fireworks before the jumps begin.
class Scene9 final : public engine::Component {
 public:
  void Describe(engine::Fields& /*fields*/) override {}
  /// Whether any of the four is walking.
  bool GroupWalkCheck() const;

 private:
  void Awake() override;
  void Start() override;
  engine::Routine Process();
  engine::Routine JoyEffect(engine::Ref<PlayerController> character);

  engine::Ref<PlayerController> zafiController;
  engine::Ref<PlayerController> orvikController;
  engine::Ref<PlayerController> mamaController;
  engine::Ref<PlayerController> papaController;
  engine::Ref<engine::Object> _fireworks;
};

}  // namespace JumpingFromSpringboard
