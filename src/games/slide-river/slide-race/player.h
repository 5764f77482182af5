#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/contact_listener.h"
#include "game/kit/characters/skeleton_animation_initializer.h"
#include "games/slide-river/slide-race/input.h"
#include "games/slide-river/slide-race/movement.h"

namespace Game::ZoverOzura2::Scripts::JumpSystem {
class Jump;
}
namespace Game::ZoverOzura2::Scripts::MagnetBonus {
class Magnet;
}
namespace Game::ZoverOzura2::Scripts::CollectSystem {
class Collector;
}

namespace Game::ZoverOzura2::Scripts {

/// The child's rider: its movement, jump, magnet and diamonds, and its face and voice as things happen on the slide.
/// The base motion (idle, jump) is on track 0 and the short reactions over it on track 1.
class Player final : public engine::Component {
 public:
  using AnimationType = CharactersModule::AnimationType;

  /// The clear-up of a reaction comes this long after its clip has played out.
  static constexpr float kReactionTail = 0.1f;

  void Describe(engine::Fields& fields) override;

  void Initialize(engine::Ref<InputSystem::IInputSystem> inputSystem,
                  std::shared_ptr<Movement::IMovementDirectionCalculation> movementDirectionCalculation);
  void Begin();
  /// Stops the rider where it is.
  void Stop();

  void WinnerReaction() { HappyReaction(0, {}); }
  void LoserReaction();
  void HappyReaction(int count, engine::Vec2 position);
  void SadReaction();
  void ReactionOnCollision(engine::Action onComplete = {});
  void ReactionOnFountain();
  void ReactionOnAcceleration() { Reaction(AnimationType::Acceleration); }
  void ReactionOnDeceleration() { Reaction(AnimationType::Deceleration); }
  /// A happy or a sad voice; -1 for any of them.
  std::string GetReactionSound(bool isHappy, int index = -1) const;

  engine::Ref<engine::SkeletonAnimation> SkeletonAnimation() const { return _skeletonAnimation; }
  engine::Ref<MagnetBonus::Magnet> Magnet() const { return _magnet; }
  engine::Ref<CollectSystem::Collector> Collector() const { return _collector; }
  engine::Ref<CharactersModule::SkeletonAnimationInitializer> SkeletonAnimationInitializer() const {
    return _skeletonAnimationInitializer;
  }
  engine::Ref<Movement::Rigidbody2DVelocityMovement> Movement() const { return _rigidbody2DVelocityMovement; }

 private:
  void Validate() const override;
  void OnDestroy() override;
  void Reaction(AnimationType type, engine::Action onComplete = {});
  void JumpOnStart();
  void JumpOnComplete();
  void HappyReactionDone() { _isHappilyReacting = false; }
  void SadReactionDone() { _isSadlyReacting = false; }
  void OnCollected(int count, engine::Vec2 position) { HappyReaction(count, position); }
  static void Play(const std::string& sound);

  engine::Ref<InputController> _inputController;
  engine::Ref<Movement::MovementDirectionSetter> _movementDirectionSetter;
  engine::Ref<Movement::Rigidbody2DVelocityMovement> _rigidbody2DVelocityMovement;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<MagnetBonus::Magnet> _magnet;
  engine::Ref<CollectSystem::Collector> _collector;
  engine::Ref<CharactersModule::SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  std::vector<std::string> _happySounds;
  std::vector<std::string> _sadSounds;
  std::string _soundOh;
  std::string _soundJumpStart;
  std::string _soundJumpEnd;
  std::string _soundCollision;
  engine::Ref<JumpSystem::Jump> _jump;
  bool _isHappilyReacting = false;
  bool _isSadlyReacting = false;
};

/// Turns what the child's rider runs into into its reactions.
class CharacterReaction final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("player", _player); }

 private:
  void OnCollisionEnter(engine::Collider& other) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void EnemyCollisionDone() { _isEnemyCollision = false; }

  engine::Ref<Player> _player;
  bool _isEnemyCollision = false;
};

}  // namespace Game::ZoverOzura2::Scripts
