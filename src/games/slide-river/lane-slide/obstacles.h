#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/text.h"
#include "framework/audio/playing_sound.h"

namespace Game::Scripts::Game::WaterSlide {

class Character;
class SlidePath;

/// Something that the girl picks up as she passes.
class ICollectable {
 public:
  virtual ~ICollectable() = default;
  virtual void Collect() = 0;
};

/// A star on the slide: it bursts into sparkles and is gone.
class Star final : public engine::Component, public ICollectable {
 public:
  void Describe(engine::Fields& fields) override;
  void Collect() override;

 private:
  engine::Ref<engine::Object> _starView;
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<engine::Collider> _collider2D;
  std::string _starCollectedSound = "fx-8";
};

/// Picks up whatever can be collected that comes into its trigger, and counts it.
class Collector final : public engine::Component, public engine::ContactListener {
 public:
  engine::Event<int>& OnCollected() { return _onCollected; }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int _collectedCount = 0;
  engine::Event<int> _onCollected;
};

/// The number on the star counter.
class ScoreUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("text", _text); }
  void UpdateScore(int score);

 private:
  engine::Ref<engine::Text> _text;
};

/// Tells the counter each new count.
class CollectorToScoreMediator final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Collected(int count);

  engine::Ref<Collector> _collector;
  engine::Ref<ScoreUI> _scoreUI;
};

/// Something on the slide that does something to the girl.
class Obstacle : public engine::Component {
 public:
  virtual void Interact(Character& character) = 0;
  virtual void OnCharacterExit(Character& character) = 0;
};

/// Tells each obstacle that the girl's trigger meets of her coming and going.
class ObstacleInteraction final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("character", _character); }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<Character> _character;
};

/// A big swim ring on the lane: she bounces off it and is carried back a little.
class SwimRing final : public Obstacle {
 public:
  static constexpr char kSpringSound[] = "spring";
  static constexpr float kPushBack = 3;
  static constexpr float kPushSeconds = 0.5f;

  void Describe(engine::Fields& fields) override;
  void Interact(Character& character) override;
  void OnCharacterExit(Character& /*character*/) override {}

 private:
  void Pushed(engine::Ref<Character> character);

  engine::Ref<engine::Animator> _animator;
  std::string _interactionTrigger = "Interact";
};

/// A water gun beside the slide. It sprays its own lane, and holds her there until she moves to another.
class WaterGun final : public Obstacle {
 public:
  static constexpr char kSpraySound[] = "water sink";

  void Describe(engine::Fields& fields) override;
  void Interact(Character& character) override;
  void OnCharacterExit(Character& character) override;

  bool IsSpraying() const { return _isSpraying; }
  /// The lane that it sprays, and holds her on.
  engine::Ref<SlidePath> SprayedLane() const { return _slidePath; }
  const QEL::Audio::PlayingSound& Sound() const { return _playingSound; }

 private:
  void OnDestroy() override;

  engine::Ref<engine::ParticleSystem> _waterParticle;
  engine::Ref<SlidePath> _slidePath;
  QEL::Audio::PlayingSound _playingSound;
  bool _isSpraying = false;
};

/// A place near which the camera comes closer, or draws back.
class OrthoTarget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  bool IsCanProcess(engine::Vec2 cameraPosition) const;
  float GetCalculatedOrtho(float defaultOrtho, engine::Vec2 cameraPosition) const;

 private:
  float _targetOrtho = 10;
  float _minDistance = 2;
  float _maxDistance = 10;
};

/// Sizes the camera by the first marked place that it is near; away from them all, it keeps its last size.
class CameraOrthoScale final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void LateUpdate() override;

  std::vector<engine::Ref<OrthoTarget>> _orthoTargets;
  float _defaultOrtho = 5;
  engine::Ref<engine::Camera> _camera;
};

/// Starts its object's looping animation at a random place, so that like things do not move in step.
class AnimatorOffset final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("offsetParameter", _offsetParameter); }

 private:
  void Awake() override;

  std::string _offsetParameter = "Offset";
};

}  // namespace Game::Scripts::Game::WaterSlide
