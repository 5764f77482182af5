#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/colliders.h"
#include "engine/physics/touch.h"
#include "engine/render/particles/particle_system.h"
#include "framework/ui/dialogue_panel.h"

namespace Game {

/// The menu's big button. It drops in from above and takes one tap.
class ButtonPlay final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override;

  /// Raised once, at the first tap.
  engine::Event<>& OnClick() { return _onClick; }
  /// Lets it fall and bounce to its place, where it comes alive.
  void Show();
  /// Switches it off while the pop-up is open, and on when that closes.
  void ConfigButton(bool isPanel);
  void EnableButton() { ConfigButton(false); }

 private:
  void Validate() const override;
  void Start() override;
  void OnDisable() override;
  void OnClick(const engine::Touch& touch) override;

  engine::Ref<engine::Animator> _animator;
  engine::Ref<QEL::DialoguePanel> _dialog;
  engine::Ref<engine::ParticleSystem> _effect;
  std::string _clickSound = "fx-5";

  engine::Ref<engine::CircleCollider> _collider;
  engine::Event<> _onClick;
  bool _isDown = false;
};

}  // namespace Game
