#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "framework/analytics/shared_event.h"

namespace Game::Extensions {

/// Turns each press of the pointer into at most one swipe, a click, and notices of holding.
/// Its events are the app's, so that anybody can listen without knowing the detector. Points are screen pixels.
class Swipe final : public engine::Component {
 public:
  enum class Direction { Up, Down, Left, Right };

  using DoSwipe = QEL::SharedEvent<>;
  using DoSwipePos = QEL::SharedEvent<engine::Vec2>;

  struct Listeners {
    DoSwipe OnSwipeUp, OnSwipeDown, OnSwipeLeft, OnSwipeRight;
    /// After the direction's own event.
    DoSwipe OnSwipeLeftOrRight, OnSwipeUpOrDown;
    /// Last of all.
    DoSwipePos OnSwipeAnyDir;
    DoSwipePos OnSwipeMouseDown, OnMouseUPRelease;
    /// A release near the press, before or after it counts as a hold.
    DoSwipePos OnMouseClickUpFast, OnMouseClickUpLong;
    /// Once when a press becomes a hold, and then in every frame until it swipes or ends.
    DoSwipePos OnHoldLongBeforeSwipe, OnUpdateLongHoldBeforeSwipe;
  };

  /// Once the main thread has asked for them, any thread may subscribe.
  static Listeners& Events();
  /// The detector that woke last.
  static engine::Ref<Swipe> Instance();

  /// The slope of the line between two points, -90 to 90 degrees.
  static float GetAngle(engine::Vec2 from, engine::Vec2 to);
  static float RadToDegree(float radians) { return engine::Degrees(radians); }

  void Describe(engine::Fields& fields) override;

  /// After so many real seconds, lets the present press swipe again from where it then is.
  void StartWatchingSwipe(float delay);
  /// The swipe that this much travel makes, if any.
  std::optional<Direction> DirectionOf(engine::Vec2 travel) const;

 private:
  void Awake() override;
  void Update() override;
  void Arm();
  void Hold(engine::Vec2 pointer);
  void Release(engine::Vec2 pointer);
  static void Announce(Direction direction, engine::Vec2 pointer);

  /// Half the width of the cones around the horizontal, in degrees.
  float _rightAngleSens = 45;
  float _leftAngleSens = 45;

  engine::Vec2 _startPos{0};
  float _clickTimer = 0;
  bool _activeInput = false;
  bool _holdAnnounced = false;
};

}  // namespace Game::Extensions
