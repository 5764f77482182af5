#pragma once

#include <string_view>

#include "engine/animation/skeleton_animation.h"

namespace Game {

/// A scene's pointing finger. It repeats a gesture until it is hidden or given another. Points are in the world.
class TutorialScript final : public engine::Component {
 public:
  static constexpr int kDefaultOrder = 25;
  static constexpr std::string_view kDefaultSortingLayer = "Default";

  /// The first finger of the scene; empty when it has none.
  static engine::Ref<TutorialScript> Instance();
  /// Hides the scene's finger, if it has one.
  static void HideInstance();

  void Describe(engine::Fields& fields) override;

  /// Taps on a spot.
  void Tap(engine::Vec2 position, int sortingOrder = kDefaultOrder, int layer = 0,
           std::string_view sortingLayerName = kDefaultSortingLayer);
  /// Taps on an object and follows it.
  void MovingTap(engine::Ref<engine::Object> target, int sortingOrder = kDefaultOrder,
                 std::string_view sortingLayerName = kDefaultSortingLayer);
  /// Presses, and drags back and forth by the bias on either side. It stays on its present object layer.
  void TapAndMove(engine::Vec2 tapPosition, float biasX, float biasY, int sortingOrder = kDefaultOrder, int layer = 0,
                  std::string_view sortingLayerName = kDefaultSortingLayer);
  /// Presses, slides by the bias and lifts. It stays on its present object layer.
  void TapMoveAndUp(engine::Vec2 tapPosition, float biasX, float biasY, int sortingOrder = kDefaultOrder, int layer = 0,
                    std::string_view sortingLayerName = kDefaultSortingLayer);
  void Hide();

  bool IsShown() const { return Finger().IsActiveSelf(); }
  /// The hand's object, whose position is the spot that it touches.
  engine::Object& Finger() const { return m_Finger->GetObject(); }

 private:
  void Validate() const override;
  void Awake() override;
  void Update() override;

  void EndGesture();
  void BeginGesture(engine::Vec2 position, int sortingOrder, std::string_view sortingLayerName);
  engine::Routine PlayOnce(std::string clip);
  engine::Routine PressAt(engine::Vec2 position);
  engine::Routine DragBackAndForth(engine::Vec2 middle, engine::Vec2 bias);
  engine::Routine SlideAndLift(engine::Vec2 from, engine::Vec2 to);

  engine::Ref<engine::SkeletonAnimation> m_Finger;
  engine::Ref<engine::Object> _target;  ///< what it follows
};

}  // namespace Game
