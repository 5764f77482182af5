#pragma once

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/physics/touch.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "games/slide-river/surfing/run.h"

/// A gauge with a propeller: each step of speed fills it, and it tells once when it is full.
class SpeedometerMinigame10 final : public engine::Component {
 public:
  /// The fill at which the gauge counts as full.
  static constexpr float kFull = 0.98f;

  void Describe(engine::Fields& fields) override;

  /// One step faster, up to the full speed.
  void SpeedUp();
  /// Moves the fill to the speed.
  void SetFillAmount();
  /// After `delay`, lets the speed run down to nothing. The caller runs it, and stops it to hold the speed.
  engine::Routine SpeedDown(float delay);

  float SpinSpeed() const { return spinSpeed; }
  float Fill() const { return speedImage->FillAmount(); }
  bool IsFull() const { return maxSpeedReached; }
  engine::Event<>& OnReachedMaxSpeed() { return _onReachedMaxSpeed; }

 private:
  void Validate() const override;
  void Awake() override;
  void Update() override;

  static engine::Routine RunDown(engine::Ref<SpeedometerMinigame10> gauge, float delay);

  float maxSpinSpeed = 100;
  float spinSpeedDelta = 100;
  float spinSpeed = 0;
  engine::Ref<engine::Image> speedImage;
  engine::Ref<engine::Animator> screwAnimator;
  bool maxSpeedReached = false;
  engine::Event<> _onReachedMaxSpeed;
};

namespace SurfingInPool {

/// Lets the game set how thickly a particle system emits.
class ParticleEmissionChanger final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetEmissionRate(float value);
  engine::Ref<engine::ParticleSystem> System() const { return _system; }

 private:
  void Awake() override;

  float multiplier = 1;
  engine::Ref<engine::ParticleSystem> _system;
};

/// The break after a fall: quick taps spin the propeller up until the gauge is full, and the surfer is back on the
/// board and off again.
class Scene16minigame10 final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void EndScene();
  void GoToMinigame9();
  void ResetProgress();

  bool TakesTaps() const { return validGame; }
  bool HasEnded() const { return minigameEnd; }
  int Taps() const { return tapCount; }

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void OnTouchStart(const engine::Touch& touch);
  void ShowTapHint();

  engine::Ref<Scene16Actor> actor;
  engine::Ref<engine::Slider> slider;
  engine::Ref<SpeedometerMinigame10> speedometer;
  float waitForTapTime = 1;
  engine::Ref<ParticleEmissionChanger> waves1;
  engine::Ref<ParticleEmissionChanger> waves2;
  engine::Ref<ParticleEmissionChanger> spray1;
  engine::Ref<ParticleEmissionChanger> spray2;
  engine::Ref<engine::ParticleSystem> waves3;

  bool minigameEnd = false;
  bool validGame = false;
  int32_t tapCount = 0;
  engine::RoutineHandle SpeedometerSpeedDown;
};

}  // namespace SurfingInPool
