#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"

namespace Game::ZoverOzura2::Scripts::JumpSystem {
class Jump;
}

namespace Game::ZoverOzura2::Scripts::Movement {
class Rigidbody2DVelocityMovement;
}

namespace Game::ZoverOzura2::Scripts::InputSystem {

/// Where a rider is steered, and when it wants to jump.
class IInputSystem {
 public:
  virtual ~IInputSystem() = default;
  /// Each component from -1 to 1.
  virtual engine::Vec2 Direction() const = 0;
  virtual engine::Event<>& OnJump() = 0;
};

/// The stick and the jump button on the screen.
class UIInputSystem final : public engine::Component, public IInputSystem {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Vec2 Direction() const override { return _joystick->Direction(); }
  engine::Event<>& OnJump() override { return _onJump; }

 private:
  void Awake() override;
  void RaiseJump() { _onJump.Raise(); }

  engine::Ref<engine::Joystick> _joystick;
  engine::Ref<engine::Button> _jumpButton;
  engine::Event<> _onJump;
};

/// The arrow keys and the space bar, for trying a track at the desk.
class KeyboardInputSystem final : public engine::Component, public IInputSystem {
 public:
  engine::Vec2 Direction() const override { return _direction; }
  void SetDirection(engine::Vec2 direction) { _direction = direction; }
  engine::Event<>& OnJump() override { return _onJump; }

 private:
  void Update() override;

  engine::Vec2 _direction{0};
  engine::Event<> _onJump;
};

}  // namespace Game::ZoverOzura2::Scripts::InputSystem

namespace Game::ZoverOzura2::Scripts {

/// Hands a rider's steering to its movement, and its jump requests to its jump when the rider may take off.
class InputController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Initialize(engine::Ref<InputSystem::IInputSystem> inputSystem);

 private:
  void OnDestroy() override;
  void OnJumpRequested();

  engine::Ref<Movement::Rigidbody2DVelocityMovement> _rigidbody2DVelocityMovement;
  engine::Ref<JumpSystem::Jump> _jump;
  engine::Ref<InputSystem::IInputSystem> _inputSystem;
};

}  // namespace Game::ZoverOzura2::Scripts
