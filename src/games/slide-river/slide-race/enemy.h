/*
 * Declares the computer rider and the nodes of its tree. Enemy plays two parts around one stored
 * direction and one jump event: the nodes write through SetDirection and Jump, and the input side
 * reads through Direction and OnJump. The nodes hold a reference to the rider, and the cooldown
 * borrows it to run its wait.
 */
#pragma once

#include <memory>

#include "engine/animation/skeleton_animation.h"
#include "game/kit/behavior_tree/nodes.h"
#include "game/kit/characters/skeleton_animation_initializer.h"
#include "games/slide-river/slide-race/input.h"
#include "games/slide-river/slide-race/movement.h"

namespace Game::ZoverOzura2::Scripts {

// Named only, as a Ref parameter needs no more here; enemy.cpp includes race.h to call State().
class IGameStateProvider;

/// What the computer rider's tree drives: its steering and its jumps.
class IInputSystemCaller {
 public:
  virtual ~IInputSystemCaller() = default;
  virtual engine::Vec2 GetDirection() const = 0;
  virtual void SetDirection(engine::Vec2 direction) = 0;
  virtual void Jump() = 0;
};

/// The computer rider: while the race runs it jumps every 5 seconds and swerves every second, as its own input.
class Enemy final : public engine::Component, public InputSystem::IInputSystem, public IInputSystemCaller {
 public:
  static constexpr float kJumpCooldown = 5;
  // Both cooldowns start ready, so the first frame of a running race swerves and jumps; after that
  // come about five swerves to a jump.
  static constexpr float kDirectionCooldown = 1;

  void Describe(engine::Fields& fields) override;

  // Until this has run there is no tree, and Update does nothing.
  void Initialize(std::shared_ptr<Movement::IMovementDirectionCalculation> movementDirectionCalculation,
                  engine::Ref<IGameStateProvider> gameStateProvider);
  void Begin();
  void Stop();
  bool IsMoving() const { return _rigidbody2DVelocityMovement->IsMovementAllowed; }
  // Lets a node, which is no component, start a routine on the rider.
  engine::RoutineHandle RunCoroutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }

  engine::Vec2 Direction() const override { return _direction; }
  engine::Vec2 GetDirection() const override { return _direction; }
  void SetDirection(engine::Vec2 direction) override { _direction = direction; }
  // A request only: the listener on OnJump decides whether the rider takes off.
  void Jump() override { _onJump.Raise(); }
  engine::Event<>& OnJump() override { return _onJump; }

  engine::Ref<engine::SkeletonAnimation> SkeletonAnimation() const { return _skeletonAnimation; }
  engine::Ref<CharactersModule::SkeletonAnimationInitializer> SkeletonAnimationInitializer() const {
    return _skeletonAnimationInitializer;
  }
  engine::Ref<Movement::Rigidbody2DVelocityMovement> Movement() const { return _rigidbody2DVelocityMovement; }

 private:
  void Update() override;

  engine::Ref<InputController> _inputController;
  engine::Ref<Movement::MovementDirectionSetter> _movementDirectionSetter;
  engine::Ref<Movement::Rigidbody2DVelocityMovement> _rigidbody2DVelocityMovement;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<CharactersModule::SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  std::unique_ptr<::Game::Scripts::BehaviorTree::Node> _rootNode;
  // Zero until the first swerve, then kept from one swerve to the next.
  engine::Vec2 _direction{0};
  engine::Event<> _onJump;
};

}  // namespace Game::ZoverOzura2::Scripts

namespace Game::ZoverOzura2::Scripts::EnemyAI {

/// Succeeds once, then fails until its time has passed on its runner's clock.
class CooldownNode final : public ::Game::Scripts::BehaviorTree::Node {
 public:
  CooldownNode(float time, engine::Ref<Enemy> coroutineRunner) : _time(time), _coroutineRunner(coroutineRunner) {}
  ::Game::Scripts::BehaviorTree::TaskStatus Evaluate() override;

 private:
  engine::Routine Rearm();

  float _time;
  engine::Ref<Enemy> _coroutineRunner;
  // True at the start, so the first Evaluate succeeds. Shared with the waiting routine, which may
  // end after the node.
  std::shared_ptr<bool> _isReady = std::make_shared<bool>(true);
};

// Succeeds whether or not the rider takes off, so a refused jump uses up the cooldown before it
// too.
class JumpNode final : public ::Game::Scripts::BehaviorTree::Node {
 public:
  explicit JumpNode(engine::Ref<Enemy> caller) : _inputSystemCaller(caller) {}
  ::Game::Scripts::BehaviorTree::TaskStatus Evaluate() override;

 private:
  engine::Ref<Enemy> _inputSystemCaller;
};

/// Steers along one of the four diagonals, each as likely.
class RandomDirectionNode final : public ::Game::Scripts::BehaviorTree::Node {
 public:
  explicit RandomDirectionNode(engine::Ref<Enemy> caller) : _inputSystemCaller(caller) {}
  ::Game::Scripts::BehaviorTree::TaskStatus Evaluate() override;

 private:
  engine::Ref<Enemy> _inputSystemCaller;
};

}  // namespace Game::ZoverOzura2::Scripts::EnemyAI
