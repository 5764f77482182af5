#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Game {

/// Keeps awake only those of its children that stand near the main camera along x, and lets the rest sleep: a long
/// ride then does none of the work of what is out of sight. Its children must all be meant to be active.
class AwakeNearCamera final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Optional("range", _range);
    fields.Optional("margin", _margin);
  }
  float Range() const { return _range; }
  std::optional<float> Margin() const { return _margin; }

 private:
  void Start() override { Update(); }
  void Update() override;

  /// How far from the camera's middle a child is still awake: more than half the widest screen.
  float _range = 16;
  /// In place of the range: how far beyond the side of the camera's view, whatever the shape of the screen.
  std::optional<float> _margin;
};

}  // namespace Game
