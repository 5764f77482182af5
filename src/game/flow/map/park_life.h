#pragma once

#include "engine/animation/skeleton_animation.h"

// Those who enjoy the park by themselves.

namespace Game::Map {

/// Draws the coaster's two riders behind its track or in front of it, as the events of their "Idle" say.
class RollerCoasterButton final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Start() override;

  engine::Ref<engine::SkeletonAnimation> m_CharacterOne;
  engine::Ref<engine::SkeletonAnimation> m_CharacterTwo;
};

/// A child who stands about and plays now and then.
class KidController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override { m_SkeletonAnimation->RequireClips({"Idle", "Playing"}); }
  void Start() override;
  void OnComplete(std::string_view clip);
  engine::Routine PlayLater();

  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  float m_MinRestart = 0;
  float m_MaxRestart = 0;
};

}  // namespace Game::Map
