#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Cafe {

/// A bottle's colour, and the place of the glass under it.
enum class ObjectPosition { green, pink, blue, orange };

/// A drop of juice under its bottle's mouth. It swells, lets go and falls; the glass catches it if it is under the
/// bottle by the time that the drop reaches the glass's height, and otherwise it splashes on the table.
class Drop final : public engine::Component {
 public:
  static constexpr float kDemonstrationFallSpeed = 2.5f;

  /// The fall is over, caught or splashed. Only for drops that count.
  static engine::Event<engine::Ref<Drop>>& DropFell();
  /// It splashed on the table.
  static engine::Event<>& DropFellTable();
  /// It landed in the glass.
  static engine::Event<bool>& DropFellGlass();

  void Describe(engine::Fields& fields) override;

  ObjectPosition DropPosition() const { return dropPosition; }
  bool AboveGlass() const { return aboveGlass; }
  void SetAboveGlass(bool above) { aboveGlass = above; }
  bool IsActive() const { return isActive; }
  bool IsFalling() const { return falling; }
  /// Swollen under the mouth, waiting for the first tap of the day.
  bool IsHanging() const { return _hanging; }

  /// From now on it counts. A drop of the demonstration that is still on its way is put back first.
  void Activate();
  /// Back under the mouth, and no longer counted, for a game that starts again.
  void Deactivate();
  /// A drop of the demonstration: it falls and splashes, and nothing counts it.
  void AnimationDrop();
  /// Swells for the forming clip's length over the time scale, then falls at that speed.
  void StartFalling(float timeFormingDrop, float speedFallingDrop);
  /// Lets a hanging drop go.
  void Continue();
  void SetHandPosition(ObjectPosition position);

 private:
  void Validate() const override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void OnAnimationComplete(std::string_view clip);
  void Fall();
  void BackToStart();

  // The scene
  ObjectPosition dropPosition = ObjectPosition::green;
  engine::Ref<engine::SkeletonAnimation> dropAnimation;

  // The state of its fall
  float speedFallingDrop = 2;
  float interceptionArea = 0;
  bool falling = false;
  bool aboveGlass = false;
  engine::Vec2 startPosition{0};
  engine::Vec2 target{0};
  bool isActive = false;
  bool _hanging = false;
  bool _started = false;
};

}  // namespace Cafe
