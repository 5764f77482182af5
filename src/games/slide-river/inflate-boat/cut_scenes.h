#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// The two short scenes on either side of the pumping: the family talk it over, and afterwards jump in and push off.

namespace DownhillAlongTheRiver {

/// The way in: the father, the mother and the girl speak in turn, and then the pumping begins.
class InflateTheBoatStartScript final : public engine::Component {
 public:
  static constexpr std::string_view IDLE3 = "Idle_0";
  static constexpr std::string_view IDLE_TALK = "Mouth";

  void Describe(engine::Fields& fields) override;

  /// Each stage lets one speak and the next follow.
  void Action(int stage);
  /// Holds the dialogue where it is; it does not leave the scene.
  void ExitButton();
  void Init();

 private:
  void Validate() const override;
  void Start() override;
  void Next(int stage, float after);

  engine::Ref<engine::SkeletonAnimation> m_Nombo;
  engine::Ref<engine::SkeletonAnimation> m_Father;
  engine::Ref<engine::SkeletonAnimation> m_Mother;
  engine::Ref<engine::SkeletonAnimation> m_Orvik;
  bool isPause = false;
};

/// The shorter end, in which only the father speaks; it goes on only by its skip button.
class InflateTheBoatEndScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Init();
  void Action(int stage);

 private:
  void Validate() const override;
  void Start() override;

  engine::Ref<engine::SkeletonAnimation> m_Nombo;
  engine::Ref<engine::SkeletonAnimation> m_Father;
  engine::Ref<engine::SkeletonAnimation> m_Mother;
  engine::Ref<engine::SkeletonAnimation> m_Orvik;
};

}  // namespace DownhillAlongTheRiver

namespace InflateTheBoat {

/// A member of the family in the end scene, moved by the events of its own motions: the jump into the boat, and the
/// push that sends the boat off to its target.
class AnimationScript final : public engine::Component {
 public:
  /// A pushed boat has reached its target.
  static engine::Event<>& OnBoatEndPosition();

  void Describe(engine::Fields& fields) override;

  void SetAnimation(int index, std::string_view name, bool loop);
  void SetEmptyAnimation(int index);
  void SetInstrument(engine::Ref<engine::Object> instrument, engine::Ref<engine::Object> target);

 private:
  void Validate() const override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void HandleEvent(std::string_view name);
  void HandleComplete(std::string_view name);
  /// The time between two events, as read at the start: never less than nothing.
  static float Between(float from, float to);

  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  engine::Ref<engine::Renderer> m_Renderer;
  engine::Ref<engine::Object> m_Object;
  engine::Ref<engine::Object> m_Target;
  float m_LongJumpStart = 0, m_LongJumpMiddle = 0, m_LongJumpEnd = 0;
  float m_PushStart = 0, m_PushMiddle1 = 0, m_PushMiddle2 = 0, m_PushMiddle3 = 0, m_PushEnd = 0;
  bool _listening = false;
};

/// The end scene: the father speaks, the others jump in one after another, he pushes the boat off and runs after it,
/// and once the boat is there the rafting begins.
class InflateTheBoatCutSceneEndController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Action(int stage);
  void NextScene();
  /// Holds what is still to come; the boat glides on, but the scene does not change.
  void ExitButton();

 private:
  void Start() override;
  void OnDisable() override;
  void Later(float seconds, int stage, bool realTime);

  engine::Ref<AnimationScript> m_Father;
  engine::Ref<AnimationScript> m_Mother;
  engine::Ref<AnimationScript> m_Nombo;
  engine::Ref<AnimationScript> m_Orvik;
  engine::Ref<engine::Object> m_BoatTransform;
  engine::Ref<engine::Object> m_EndPosition;
  engine::Ref<engine::Renderer> m_FatherRenderer, m_MotherRenderer, m_NomboRenderer, m_OrvikRenderer;
  bool isPause = false;
  bool _listening = false;
};

}  // namespace InflateTheBoat
