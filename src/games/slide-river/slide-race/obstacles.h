#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Game::ZoverOzura2::Scripts::FlipSystem {

/// What can be turned to face the other way.
class IFlippable {
 public:
  virtual ~IFlippable() = default;
  virtual void Flip() = 0;
};

/// A rider spun round, with a puff of spray.
class CharacterFlip final : public engine::Component, public IFlippable {
 public:
  void Describe(engine::Fields& fields) override;
  void Flip() override;

 private:
  engine::Ref<engine::Object> _flipPart;
  engine::Ref<engine::ParticleSystem> _flipParticle;
};

/// A zone that turns whoever enters.
class TriggerEnterFlip final : public engine::Component, public engine::ContactListener {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game::ZoverOzura2::Scripts::FlipSystem

namespace Game::ZoverOzura2::Scripts::Obstacles {

/// A jet that lifts a sliding rider, holds it up for a while and puts it back. It acts only while it is in sight.
class Fountain final : public engine::Component, public engine::ContactListener {
 public:
  /// How long it stays shut after letting go, so that the next rider slips past.
  static constexpr float kRearmSeconds = 2;
  static constexpr engine::Vec2 kHeldAt{0, 0.5f};
  static constexpr float kLiftSeconds = 0.25f;

  void Describe(engine::Fields& fields) override;
  bool IsHolding() const { return static_cast<bool>(_held); }

 private:
  void Validate() const override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine Hold(engine::Ref<engine::Collider> rider, engine::Ref<engine::Object> parent);
  engine::Routine Rearm();
  bool IsSpriteVisible() const;

  std::string _activeState = "Active";
  std::string _disabledState = "Disabled";
  float _duration = 2;
  engine::Ref<engine::Animator> _animator;
  std::string _sound;
  engine::Ref<engine::Object> _parent;
  engine::Ref<engine::Collider> _collider2D;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::Collider> _held;
};

/// A whirlpool: it stops a sliding rider, draws it to its middle and spins it.
class WhirlPool final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float kSoundVolume = 0.8f;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  engine::Routine Release(engine::Ref<engine::Object> rider);
  engine::Routine Spin(engine::Ref<engine::Object> rider);
  bool IsSpriteVisible() const;

  float _duration = 2;
  int _flipsCount = 3;
  float _flipsDelay = 0.5f;
  std::string _sound;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

/// Something floating that a rider knocks away, and that then fades out.
class PhysicsObstacle final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;
  bool IsDisabling() const { return _isDisabling; }

 private:
  void OnCollisionEnter(engine::Collider& other) override;
  engine::Routine FadeOut();

  engine::Ref<engine::Rigidbody> _rigidbody2D;
  float _forceAmount = 2;
  std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
  float _delayForDisable = 0.5f;
  float _timeToDisable = 1;
  bool _isDisabling = false;
};

}  // namespace Game::ZoverOzura2::Scripts::Obstacles

namespace Game::ZoverOzura2::Scripts {

/// How a push acts: for the length of a step, or at once.
enum class ForceMode { Force, Impulse };

/// Something that riders push aside.
class PushableObject final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("body", _rigidbody2D); }
  void Push(engine::Vec2 direction, ForceMode forceMode) {
    if (forceMode == ForceMode::Impulse) {
      _rigidbody2D->AddImpulse(direction);
    } else {
      _rigidbody2D->AddForce(direction);
    }
  }
  engine::Vec2 Position() const { return _rigidbody2D->Position(); }

 private:
  engine::Ref<engine::Rigidbody> _rigidbody2D;
};

/// A body that bounces off pushable things and knocks them the other way, with a little spread.
class CollisionForce final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCollisionEnter(engine::Collider& other) override;

  engine::Ref<engine::Rigidbody> _self;
  float _forceAmount = 2;
};

}  // namespace Game::ZoverOzura2::Scripts
