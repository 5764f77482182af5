/*
 * Drives the computer rider through a behaviour tree that is evaluated once per frame. Initialize
 * must run first: it builds the tree and makes the rider its own input, so that what the nodes ask
 * for through Jump and SetDirection is there for the InputController to pass on. Each action sits
 * behind a cooldown whose wait runs as a routine on the rider.
 */
#include "games/slide-river/slide-race/enemy.h"

#include "engine/core/random.h"
#include "games/slide-river/slide-race/jump.h"
#include "games/slide-river/slide-race/race.h"

namespace Game::ZoverOzura2::Scripts {

using namespace engine;
using namespace ::Game::Scripts::BehaviorTree;

void Enemy::Describe(Fields& fields) {
  fields.Required("inputController", _inputController);
  fields.Required("movementDirectionSetter", _movementDirectionSetter);
  fields.Required("movement", _rigidbody2DVelocityMovement);
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("skeletonAnimationInitializer", _skeletonAnimationInitializer);
}

void Enemy::Initialize(std::shared_ptr<Movement::IMovementDirectionCalculation> movementDirectionCalculation,
                       Ref<IGameStateProvider> gameStateProvider) {
  _movementDirectionSetter->SetMovementDirectionCalculation(std::move(movementDirectionCalculation));
  _inputController->Initialize(Ref<InputSystem::IInputSystem>(this));
  const Ref<Enemy> self = this;
  // The state check stands first, so outside a running race the sequence fails before a cooldown
  // is spent. Jumping and steering are parallel branches, so that the 5-second wait of one does
  // not hold up the other.
  _rootNode = std::make_unique<Sequence>(Nodes(
      std::make_unique<ConditionNode>(
          [gameStateProvider] { return gameStateProvider && gameStateProvider->State() == GameState::InProcess; }),
      std::make_unique<Parallel>(
          Nodes(std::make_unique<Sequence>(Nodes(std::make_unique<EnemyAI::CooldownNode>(kJumpCooldown, self),
                                                 std::make_unique<EnemyAI::JumpNode>(self))),
                std::make_unique<Sequence>(Nodes(std::make_unique<EnemyAI::CooldownNode>(kDirectionCooldown, self),
                                                 std::make_unique<EnemyAI::RandomDirectionNode>(self)))),
          Parallel::kNever, Parallel::kNever)));
}

void Enemy::Update() {
  if (_rootNode) _rootNode->Evaluate();
}

void Enemy::Begin() { _rigidbody2DVelocityMovement->IsMovementAllowed = true; }

// Does not touch the tree, which follows the game state and not this flag.
void Enemy::Stop() {
  _rigidbody2DVelocityMovement->IsMovementAllowed = false;
  _rigidbody2DVelocityMovement->SetVelocity(Vec2(0));
}

}  // namespace Game::ZoverOzura2::Scripts

namespace Game::ZoverOzura2::Scripts::EnemyAI {

using namespace engine;
using ::Game::Scripts::BehaviorTree::TaskStatus;

TaskStatus CooldownNode::Evaluate() {
  // A cooldown without a runner fails and stays ready, since nothing could rearm it.
  if (!*_isReady || !_coroutineRunner) return TaskStatus::Failure;
  *_isReady = false;
  _coroutineRunner->RunCoroutine(Rearm());
  return TaskStatus::Success;
}

Routine CooldownNode::Rearm() {
  // The flag outlives the node only as long as the runner keeps the routine.
  const std::shared_ptr<bool> ready = _isReady;
  // Past this wait only the local copy is touched, as the node may be gone by then, for instance
  // after a second Initialize.
  co_await Seconds(_time);
  *ready = true;
}

TaskStatus JumpNode::Evaluate() {
  _inputSystemCaller->Jump();
  return TaskStatus::Success;
}

TaskStatus RandomDirectionNode::Evaluate() {
  // Zero counts as positive, so neither component is ever 0: drawing -1 and 0 steers to (-1, 1).
  const auto sign = [](int value) { return value < 0 ? -1.f : 1.f; };
  _inputSystemCaller->SetDirection({sign(Random().Range(-1, 1)), sign(Random().Range(-1, 1))});
  return TaskStatus::Success;
}

}  // namespace Game::ZoverOzura2::Scripts::EnemyAI
