#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace Game {

/// Shows or hides together the sprites on and below its object, which outline something as a hint. They start hidden.
class OutlineHelp final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Action("ChangeActiveState", this, &OutlineHelp::ChangeActiveState);
  }

  void ChangeActiveState(bool enable) {
    for (const auto& sprite : _spriteRenderers) {
      if (sprite) sprite->SetEnabled(enable);
    }
  }

 private:
  void Awake() override { _spriteRenderers = GetObject().GetAllInChildren<engine::SpriteRenderer>(); }
  void Start() override { ChangeActiveState(false); }

  std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
};

}  // namespace Game
