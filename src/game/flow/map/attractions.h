#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/touch.h"

// Things in the park that answer a tap. They start no game: only the strip does.

namespace Game::Map {

/// An attraction that squashes and clicks, once it has been activated.
class ButtonScript final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override;

  void ActivateGame() { isActive = true; }
  void PreActivateGame() { isPreActive = true; }
  /// Also shows or hides its play button.
  void Activate(bool active);
  /// Squashes the picture and clicks.
  void PlayGame();

 private:
  void Validate() const override;
  void Awake() override;
  void OnPress(const engine::Touch& touch) override;
  void OnClick(const engine::Touch& touch) override;
  void OnRelease(const engine::Touch& touch) override;

  bool IsAnimated() const;

  int m_SceneNumber = 0;
  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  bool isGoldGame = false;
  engine::Ref<engine::Object> m_Play;
  engine::Ref<engine::Object> playButton;

  engine::Vec2 _restScale{1};
  bool isActive = false;
  bool isPreActive = false;
  bool isDown = false;
};

/// The ice-cream stand, which jumps for joy when it is tapped.
class IceCreameButton final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("skeletonAnimation", m_SkeletonAnimation); }

 private:
  void Validate() const override;
  void OnClick(const engine::Touch& touch) override;

  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
};

}  // namespace Game::Map
