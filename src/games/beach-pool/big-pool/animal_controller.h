#pragma once

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/scene/component.h"

namespace BigPool {

/// A swimmer in a ring: walks to the edge, jumps in, bobs until the race starts, and swims to its finish point.
class AnimalController final : public engine::Component {
 public:
  enum class Type { Zaffi, Dog, Rhino };

  void Describe(engine::Fields& fields) override;

  /// Walks to the edge with `animation`, and jumps in on arrival.
  void Init(std::string_view animation);
  /// Laughs on a second track, over the swimming.
  void BeginLaughing();
  void EndLaughing();

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  Type Kind() const { return type; }
  engine::SkeletonAnimation& Skeleton() const { return *m_SkeletonAnimation; }
  /// Whether it has reached its finish point.
  bool IsFinished() const { return _isFinished; }
  /// Back to where it walks from, dry and waiting.
  void ResetTo(engine::Vec2 position);

 private:
  void Validate() const override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnAnimationEvent(std::string_view event);
  void OnAnimationComplete(std::string_view clip);

  float speed = 1;
  engine::Ref<engine::Object> finishT;
  Type type = Type::Zaffi;
  engine::Ref<engine::Object> m_Bubbles;
  engine::Ref<engine::Object> m_JumpStartPosition;
  engine::Ref<engine::Object> m_JumpEndPosition;
  engine::Ref<engine::Object> _trail;
  engine::Ref<engine::Object> _splash;
  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;

  bool _isFinished = false;
};

}  // namespace BigPool
