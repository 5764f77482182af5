#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "games/beach-pool/blow-ring/bonus_item.h"

namespace BlowScaper {

/// One racer on its ring. Power swells the ring, and a release lets the air out as a push forward.
class BlowCircleCharacter final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr char kCalmAnimation[] = "SmallPoolIdle";
  static constexpr char kMoveAnimation[] = "RescueTowerDrown2";
  /// Below this speed a racer counts as stopped.
  static constexpr float kStopSpeed = 1;
  /// How long the ring stays locked after a release or an explosion.
  static constexpr float kLockSeconds = 0.5f;

  void Describe(engine::Fields& fields) override;

  /// One pump; the ring lets go by itself `outflateTime` after the last one.
  void AddScale();
  /// Adds to the power, with no release to follow.
  void AddScale(float value);
  /// Lets the air out: a push of the power and any held force.
  void Outflate();
  void Explosion();
  void TakeBonus(const BonusEffect& bonusInfo);
  void DisableBonus();

  bool IsFinished() const { return isFinished; }
  bool CanBeScaled() const { return canBeScaled; }
  float CurPower() const { return curPower; }
  float MaxPower() const { return maxPower; }
  const BonusEffect& CurrentEffect() const { return currentEffect; }
  engine::Vec2 CircleScale() const;

  engine::Event<>& OnOutflate() { return _onOutflate; }
  engine::Event<>& OnStop() { return _onStop; }
  engine::Event<>& OnFinish() { return _onFinish; }
  engine::Event<>& OnTakeBonus() { return _onTakeBonus; }
  engine::Event<>& OnDisableBonus() { return _onDisableBonus; }
  /// Raised when an explosion has stopped it.
  engine::Event<>& OnExplode() { return _onExplode; }

 private:
  void Validate() const override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ResizeCircle();
  void Unlock();
  void UnlockAfterExplosion();

  float maxPower = 10.6f;
  float curPower = 0;
  engine::Ref<engine::SkeletonAnimation> character;
  engine::Ref<engine::Rigidbody> characterRB;
  engine::Ref<engine::Object> circle;
  engine::Ref<engine::ParticleSystem> splashEffect;
  engine::Ref<engine::ParticleSystem> explosionEffect;
  float powerPerTap = 1;
  float outflateTime = 0.4f;
  engine::Ref<engine::ParticleSystem> bonusEffect;
  engine::Ref<engine::Animator> upHeadStars;
  engine::Ref<engine::ParticleSystem> airParticle;
  /// How far the rider rises for each step of the ring's scale, so that she sits on the swelling ring and not in it.
  float _riderRise = 0;
  float _riderRest = 0;
  BonusEffect currentEffect;
  std::vector<std::string> sadSounds{"ep-vk-16", "ep-vk-17", "ep-vk-18"};
  std::vector<std::string> joySounds{"ep-vk-24", "ep-vk-29", "ep-vk-30", "ep-vk-32", "ep-ow-18", "ep-ow-16"};
  std::vector<std::string> outflateSounds{"blow-ring-air-1", "blow-ring-air-2"};

  engine::Tween outflateCooldown;
  engine::Tween lockPause;
  engine::Vec2 startCircleScale{1};
  bool wasStopped = true;
  bool isFinished = false;
  bool canBeScaled = true;

  engine::Event<> _onOutflate;
  engine::Event<> _onStop;
  engine::Event<> _onFinish;
  engine::Event<> _onTakeBonus;
  engine::Event<> _onDisableBonus;
  engine::Event<> _onExplode;
};

}  // namespace BlowScaper
