#pragma once

#include <array>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

/// A scene's gravity and the pairs of layers that ignore each other. When it goes, so do all changes to either.
class PhysicsSettings final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("gravity", _gravity);
    fields.Optional("ignoredLayers", _ignoredLayers);
  }

 private:
  void Awake() override {
    Physics::SetGravity(_gravity);
    for (const auto& [one, other] : _ignoredLayers) Physics::IgnoreLayers(one, other);
  }
  void OnDestroy() override { Physics::ResetRules(); }

  Vec2 _gravity = Physics::kUsualGravity;
  std::vector<std::array<int, 2>> _ignoredLayers;
};

}  // namespace engine
