#pragma once

#include "engine/scene/component.h"

namespace Game {

/// Keeps awake only those of its children that stand near the main camera along x, and lets the rest sleep: a long
/// ride then does none of the work of what is out of sight. Its children must all be meant to be active.
class AwakeNearCamera final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("range", _range); }
  float Range() const { return _range; }

 private:
  void Start() override { Update(); }
  void Update() override;

  /// How far from the camera's middle a child is still awake: more than half the widest screen.
  float _range = 16;
};

}  // namespace Game
