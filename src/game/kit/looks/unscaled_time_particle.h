#pragma once

#include "engine/render/particles/particle_system.h"

namespace Game {

/// Keeps the effect on its object playing while the game is paused.
class UnscaledTimeParticle final : public engine::Component {
  static constexpr float kStandstill = 0.01f;

  void Update() override {
    if (engine::Time::Scale() >= kStandstill) return;
    Get<engine::ParticleSystem>()->Simulate(engine::Time::Delta(engine::Clock::Real));
  }
};

}  // namespace Game
