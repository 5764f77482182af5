#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/event.h"
#include "engine/physics/touch.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/slider.h"
#include "game/kit/helpers/trigger_enter_relay.h"

namespace SurfingInPool {

/// Layers of pieces that scroll sideways and come round again. Each layer moves at `Speed` times its own ratio; a piece
/// that has left the camera's view goes to the far end of its layer.
class FreeParallax final : public engine::Component {
 public:
  /// One depth of the backdrop: pieces of one width laid side by side.
  struct Layer {
    float speedRatio = 1;
    float width = 0;  ///< of one piece; with none, the smallest gap between the pieces' places at the start
    std::vector<engine::Ref<engine::Object>> pieces;

    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;

  /// World units a second, to the right when positive.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

 private:
  void Validate() const override;
  void Start() override;
  void Update() override;
  void Wrap(Layer& layer, float width) const;

  float _speed = 0;
  std::vector<Layer> _layers;
};

/// The surfer. A tap makes it jump; its jumps lift the trigger that obstacles hit, and a hit throws it off the board.
class Scene16Actor final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Jump();
  /// Climbs back on the board.
  void SplashUp();
  void SetSwimSpeed(float speed);
  /// Lands a jump; also for an animation event.
  void JumpEnd() { _onActorLanded.Raise(); }

  bool IsStopped() const { return stopped; }
  bool IsJumping() const;
  engine::Ref<engine::SkeletonAnimation> Skeleton() const { return m_SkeletonAnimation; }

  engine::Event<>& OnActorStopped() { return _onActorStopped; }
  engine::Event<>& OnActorLanded() { return _onActorLanded; }

 private:
  void Validate() const override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnSkeletonComplete(std::string_view clip);
  void OnSkeletonEvent(std::string_view name);
  void OnHit(engine::Collider& other);

  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  engine::Ref<engine::Animator> animator;
  engine::Ref<Game::Scripts::Common::TriggerEnterRelay> _trigger;  ///< rides the body, so a jump lifts it
  bool stopped = false;
  engine::Event<> _onActorStopped;
  engine::Event<> _onActorLanded;
};

/// Something on the water that drifts towards the surfer with the waves, and is gone once past.
class Obstacle final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<FreeParallax> parallax;
  float destroyPointX = -12;
};

/// The run: the surfer rides while the slider fills, obstacles come, and a tap jumps. A fall leads to the break, which
/// leads back here at the progress reached; a full slider leads to the finish.
class Scene16minigame9 final : public engine::Component {
 public:
  /// Where the slider ends the run.
  static constexpr float kFinishValue = 0.98f;
  /// The identifier of the background's slow-down after a fall.
  static constexpr int kSlowDownTween = 1;

  void Describe(engine::Fields& fields) override;

  void GoToMinigame10();
  void EndScene();
  void ResetProgress();
  void SpawnCoin();

  bool HasEnded() const { return minigameEnd; }
  float Progress() const { return slider->Value(); }
  /// What the slider still has to go, in seconds.
  float GetLevelDurationRemain() const;

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void OnTouchStart(const engine::Touch& touch);
  void StartWaterParticles();
  void StopMoving();
  engine::Routine AnimateSliderOverTime(float seconds);
  engine::Routine EndOnceShown();
  void SpawnObstacle();
  float SecondsToFinish() const;
  float SecondsToReachSurfer() const;

  engine::Ref<Scene16Actor> actor;
  engine::Ref<FreeParallax> parallax;
  engine::Ref<engine::Slider> slider;
  float levelDuration = 40;
  engine::Ref<engine::Object> obstacleSpawnPoint;
  std::vector<engine::Asset<engine::Template>> obstacleTemplates;
  float minObstacleSpawnTime = 2.5f;
  float maxObstacleSpawnTime = 4;
  engine::Ref<engine::Object> coinSpawnPoint;
  engine::Asset<engine::Template> coinTemplate;
  engine::Ref<engine::ParticleSystem> waterParticles1;
  engine::Ref<engine::ParticleSystem> waterParticles2;
  engine::Ref<engine::ParticleSystem> waterParticles3;

  float obstacleSpawnTime = 0;
  float startSliderValue = 0;
  bool minigameEnd = false;
};

}  // namespace SurfingInPool
