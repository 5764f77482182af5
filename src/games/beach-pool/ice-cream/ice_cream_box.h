#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/touch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/action_list.h"

namespace GameIceCreame {

/// A tub of one flavour, which is the tint of its picture. A tap offers the stand a scoop of it.
class IceCreamBox final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Color GetColor() const { return _spriteRenderer->GetColor(); }
  /// Whether it takes taps.
  void EnableCollider(bool enable) { _collider->SetEnabled(enable); }

 private:
  void OnPress(const engine::Touch& touch) override;

  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::Collider> _collider;
  engine::ActionList<> _onTap;  ///< for the tub's own looks
};

}  // namespace GameIceCreame
