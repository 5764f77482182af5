#pragma once

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/particles/particle_system.h"
#include "framework/audio/audio_controller.h"
#include "games/beach-pool/small-pool/lifebuoy.h"

namespace SmallPool {

/// An animal in the queue: how it walks, wishes for its ring and jumps in. Points are in the world.
///
/// It does one thing at a time. What it has begun it finishes by itself, even if the game ends meanwhile; await the
/// handle to go on afterwards.
class SmallPoolCharacter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Whose ring it wants, going by its skin.
  Lifebuoy::Character Type() const;

  /// Walks left to that x and stands there, playing `idle`. With `flipOnEnd` it turns round.
  engine::RoutineHandle WalkTo(float x, bool flipOnEnd, float seconds, std::string idle);
  /// Walks to the edge, jumps into the ring, and floats with it from then on.
  engine::RoutineHandle JumpInto(engine::Ref<Lifebuoy> ring);
  /// Hurries off the screen without a swim.
  engine::RoutineHandle Leave();
  /// Shakes its head at a wrong ring.
  void Complain();
  /// Laughs for a moment, whatever else it is doing.
  void Giggle();

  /// Shows its thought cloud, while the narrator says what is in it.
  void ShowCloud();
  void HideCloud();
  /// Has the narrator say it once more, unless she is still saying it.
  void RepeatWish();

 private:
  void Validate() const override;

  engine::SkeletonAnimation& Skeleton() const { return *Get<engine::SkeletonAnimation>(); }
  engine::RoutineHandle Begin(engine::Routine deed);
  engine::Routine Walk(engine::Vec2 point, float seconds);
  engine::Routine WalkAndStand(float x, bool flipOnEnd, float seconds);
  engine::Routine WalkAndJump(engine::Ref<Lifebuoy> ring);
  void Land(Lifebuoy& ring);

  engine::Ref<engine::ParticleSystem> splash;
  engine::Ref<engine::Object> cloud;
  std::string _wishLine;
  std::string _joyLine;

  std::string _idle;
  QEL::Audio::PlayingSound _wish;
};

}  // namespace SmallPool
