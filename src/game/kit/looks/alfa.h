#pragma once

#include "engine/scene/component.h"

namespace Game {

/// Cuts the sprite on its object out of its white paper: pale pixels become clear, and all others solid.
class Alfa final : public engine::Component {
  void Start() override;
};

}  // namespace Game
