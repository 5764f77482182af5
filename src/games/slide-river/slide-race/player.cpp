/*
 * Joins the parts of a rider and gives it a voice and animated reactions. Initialize wires up
 * input, direction source and events, after which Begin and Stop switch the sliding on and off.
 * CharacterReaction sits on the contact side and turns what the rider touches into calls on
 * Player. Animation runs on two tracks: 0 carries idle and jump, 1 carries short reactions that
 * Reaction clears when they end.
 */
#include "games/slide-river/slide-race/player.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduled_call.h"
#include "framework/audio/audio_controller.h"
#include "games/slide-river/slide-race/diamond.h"
#include "games/slide-river/slide-race/enemy.h"
#include "games/slide-river/slide-race/jump.h"
#include "games/slide-river/slide-race/layers.h"
#include "games/slide-river/slide-race/magnet.h"
#include "games/slide-river/slide-race/obstacles.h"

namespace Game::ZoverOzura2::Scripts {

using namespace engine;
using CharactersModule::AnimationType;

namespace {

/// The kinds of motion that the child's rider is asked for.
constexpr AnimationType kNeeded[] = {AnimationType::Idle,    AnimationType::Jump,         AnimationType::Happy,
                                     AnimationType::Sad,     AnimationType::Lose,         AnimationType::Collision,
                                     AnimationType::Fontain, AnimationType::Acceleration, AnimationType::Deceleration};

}  // namespace

void Player::Describe(Fields& fields) {
  fields.Required("inputController", _inputController);
  fields.Required("movementDirectionSetter", _movementDirectionSetter);
  fields.Required("movement", _rigidbody2DVelocityMovement);
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("magnet", _magnet);
  fields.Required("collector", _collector);
  fields.Required("skeletonAnimationInitializer", _skeletonAnimationInitializer);
  fields.Required("happySounds", _happySounds);
  fields.Required("sadSounds", _sadSounds);
  fields.Required("soundOh", _soundOh);
  fields.Required("soundJumpStart", _soundJumpStart);
  fields.Required("soundJumpEnd", _soundJumpEnd);
  fields.Required("soundCollision", _soundCollision);
}

// Checks that each needed kind has at least one clip, then gathers the clips of all kinds and has
// the skeleton confirm them together, so a gap shows up before the race and not at the first
// reaction.
void Player::Validate() const {
  if (_happySounds.empty() || _sadSounds.empty()) throw std::runtime_error("the rider needs happy and sad voices");
  const auto& selector = *_skeletonAnimationInitializer->AnimationSelector();
  std::vector<std::string> clips;
  for (const AnimationType type : kNeeded) {
    if (selector.Count(type) == 0) {
      throw std::runtime_error(
          "the rider's animation sets need Idle, Jump, Happy, Sad, Lose, Collision, Fontain, "
          "Acceleration and Deceleration");
    }
    for (const std::string& clip : selector.GetAnimations(type)) clips.push_back(clip);
  }
  _skeletonAnimation->RequireClips(clips);
}

// Meant for one call per rider, as the handlers are added here without removing earlier ones. The
// jump may be absent, and then its sounds and animation are simply not wired.
void Player::Initialize(Ref<InputSystem::IInputSystem> inputSystem,
                        std::shared_ptr<Movement::IMovementDirectionCalculation> movementDirectionCalculation) {
  _inputController->Initialize(inputSystem);
  _movementDirectionSetter->SetMovementDirectionCalculation(std::move(movementDirectionCalculation));
  _jump = Get<JumpSystem::Jump>();
  if (_jump) {
    _jump->OnStart().Add({this, &Player::JumpOnStart});
    _jump->OnComplete().Add({this, &Player::JumpOnComplete});
  }
  _collector->OnCollected().Add({this, &Player::OnCollected});
}

// Undoes the subscriptions of Initialize. The tests cover a rider that has no jump or was never
// initialized, and a collector that is already gone.
void Player::OnDestroy() {
  if (_jump) {
    _jump->OnStart().Remove({this, &Player::JumpOnStart});
    _jump->OnComplete().Remove({this, &Player::JumpOnComplete});
  }
  if (_collector) _collector->OnCollected().Remove({this, &Player::OnCollected});
}

void Player::Begin() { _rigidbody2DVelocityMovement->IsMovementAllowed = true; }

// Both lines are needed: with the flag still set, the next physics step would speed the body up
// again, and with the flag alone the body would keep its last velocity.
void Player::Stop() {
  _rigidbody2DVelocityMovement->IsMovementAllowed = false;
  _rigidbody2DVelocityMovement->SetVelocity(Vec2(0));
}

void Player::Play(const std::string& sound) {
  if (!sound.empty()) QEL::AudioController::PlaySound(sound, QEL::AudioController::FX, 1, false);
}

std::string Player::GetReactionSound(bool isHappy, int index) const {
  const std::vector<std::string>& sounds = isHappy ? _happySounds : _sadSounds;
  if (sounds.empty()) return {};
  // An index outside the list asks for a random sound. With three sounds, 2 gives the last one,
  // while -1 or 3 gives any of them.
  if (index < 0 || index >= std::ssize(sounds)) return Random().Pick(sounds);
  return sounds[index];
}

void Player::LoserReaction() {
  Play(GetReactionSound(false));
  Reaction(AnimationType::Lose);
}

// Ignores calls while an earlier happy reaction runs, so a row of pickups does not restart the
// voice and clip each time. The sad reaction has a flag of its own, so the two don't block each
// other.
void Player::HappyReaction(int /*count*/, Vec2 /*position*/) {
  if (_isHappilyReacting) return;
  // Set before Reaction, which may call the completion handler before it returns.
  _isHappilyReacting = true;
  Play(GetReactionSound(true));
  Reaction(AnimationType::Happy, {this, &Player::HappyReactionDone});
}

void Player::SadReaction() {
  if (_isSadlyReacting) return;
  _isSadlyReacting = true;
  Play(GetReactionSound(false));
  Reaction(AnimationType::Sad, {this, &Player::SadReactionDone});
}

// Plays two sounds, the voice and the bump. It has no guard against repeats, so a caller that
// needs one keeps its own flag and learns of the end through onComplete.
void Player::ReactionOnCollision(Action onComplete) {
  Play(GetReactionSound(false));
  Play(_soundCollision);
  Reaction(AnimationType::Collision, std::move(onComplete));
}

void Player::ReactionOnFountain() {
  Play(_soundOh);
  Reaction(AnimationType::Fontain);
}

// Plays a random clip of the kind once on track 1 and reports the end through onComplete, which
// may be empty.
void Player::Reaction(AnimationType type, Action onComplete) {
  const std::string clip = _skeletonAnimationInitializer->AnimationSelector()->GetRandomAnimation(type);
  if (clip.empty()) {
    // With no clip there is nothing to wait for, but the completion still has to run, or a caller
    // waiting for it would stay blocked.
    if (onComplete) onComplete();
    return;
  }
  _skeletonAnimation->SetAnimation(1, clip, false);
  // On real time, so that it also ends in a pause; with the rider, if the rider goes first.
  CallAfter(_skeletonAnimation->ClipLength(clip) + kReactionTail,
            {this,
             [this, onComplete = std::move(onComplete)] {
               // Empties the reaction track, so that the idle or jump on track 0 shows again.
               _skeletonAnimation->SetEmptyAnimation(1, 0);
               if (onComplete) onComplete();
             }},
            Clock::Real);
}

void Player::JumpOnStart() {
  const auto& selector = *_skeletonAnimationInitializer->AnimationSelector();
  // Uses the first jump clip and plays it once. The count is tested because there must be an entry
  // 0 to fetch.
  if (selector.Count(AnimationType::Jump) > 0)
    _skeletonAnimation->SetAnimation(0, selector.GetAnimation(AnimationType::Jump, 0), false);
  Play(_soundJumpStart);
}

// The jump clip does not loop, so an idle clip has to take over track 0 here, this time looping.
void Player::JumpOnComplete() {
  Play(_soundJumpEnd);
  const std::string idle = _skeletonAnimationInitializer->AnimationSelector()->GetRandomAnimation(AnimationType::Idle);
  if (!idle.empty()) _skeletonAnimation->SetAnimation(0, idle, true);
}

// Solid contacts count only on the obstacle layer. Enemies and zones are recognised by their
// components in OnTriggerEnter instead.
void CharacterReaction::OnCollisionEnter(Collider& other) {
  if (other.GetObject().Layer() != Layers::Obstacle()) return;
  Log::Info("CharacterReaction: name = {}, layer = {}", other.GetObject().Name(), other.GetObject().Layer());
  _player->ReactionOnCollision();
}

// The tests are independent, not alternatives, so one object can set off several reactions. Later
// ones then replace the clip on track 1.
void CharacterReaction::OnTriggerEnter(Collider& other) {
  // The body hears what its children meet too, and the magnet's reach is one of them: reaching is not touching.
  if (const auto own = Get<Collider>(); own && !own->Overlaps(other)) return;
  Object& object = other.GetObject();
  if (object.Get<Obstacles::Fountain>()) {
    Log::Info("CharacterReaction: Fountain");
    _player->ReactionOnFountain();
  }
  if (const auto zone = object.Get<Movement::SpeedModifierTrigger>()) {
    Log::Info("CharacterReaction: {}", object.Name());
    // A modifier of exactly 1 counts as slowing down: 1.5 gives the acceleration reaction, 1 and
    // 0.5 the other.
    if (zone->TargetSpeedModifier() > 1) {
      _player->ReactionOnAcceleration();
    } else {
      _player->ReactionOnDeceleration();
    }
  }
  if (object.Get<MagnetBonus::MagnetActivator>()) {
    Log::Info("CharacterReaction: MagnetActivator");
    // The count and position are placeholders, as HappyReaction ignores both.
    _player->HappyReaction(0, {});
  }
  // Looks up through the parents, since the touched collider may sit on a child of the enemy. The
  // flag keeps one reaction going when further enemies are met meanwhile.
  if (object.GetInParent<Enemy>() && !_isEnemyCollision) {
    Log::Info("CharacterReaction: enemy");
    // Raised before the call, because the completion handler may run inside it when there is no
    // clip.
    _isEnemyCollision = true;
    _player->ReactionOnCollision({this, &CharacterReaction::EnemyCollisionDone});
  }
}

}  // namespace Game::ZoverOzura2::Scripts
