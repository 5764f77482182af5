#pragma once

#include <optional>

#include "engine/tween/route.h"
#include "game/kit/finger_hints/tutorial_primitive.h"

// The gestures that carry the hand across the screen.

namespace QEL_Tutorials {

/// A quick stroke. Pausing holds its timing too.
class Swipe final : public Primitive<Swipe> {
 public:
  /// A short one, through that spot.
  Swipe(Spot swipePosition, Directions swipeDirection) : _start(swipePosition), _direction(swipeDirection) {}
  /// From one spot to another.
  Swipe(Spot start, Spot end);

  /// Keeps the hand of a short swipe on a moving object, such as a rider that the camera follows.
  Swipe& SetParent(engine::Ref<engine::Object> parent) { return Set(_bond, {.parent = parent, .follows = true}); }

  void Pause() override;

 private:
  void DefineAnimation() override;
  engine::Tween CreateTweens() override;

  Spot _start;
  std::optional<Spot> _end;
  Directions _direction;
};

/// The pressed hand follows a path, which needs at least one point.
class Drag final : public Primitive<Drag> {
 public:
  Drag(const std::vector<Spot>& positions, float duration, engine::PathType type = engine::PathType::Linear);
  Drag(Spot start, Spot end, float duration, engine::PathType type = engine::PathType::Linear)
      : Drag(std::vector{start, end}, duration, type) {}

  /// Hangs the hand under that object.
  Drag& SetParent(engine::Ref<engine::Object> parent) { return Set(_bond, {.parent = parent, .isChild = true}); }

 private:
  void DefineAnimation() override;
  engine::Tween CreateTweens() override;

  std::vector<engine::Vec3> _dragPositions;
  engine::PathType _type;
};

/// Presses, follows a path of at least one point, and lets go. The duration, speed and ease are those of the path, and
/// it takes no delay. Its start callbacks run at the press and again when it sets off. Pausing holds its timing too.
class DragNDrop final : public Primitive<DragNDrop> {
 public:
  DragNDrop(const std::vector<Spot>& points, float duration, engine::PathType type = engine::PathType::CatmullRom);
  DragNDrop(Spot start, Spot end, float duration, engine::PathType type = engine::PathType::CatmullRom)
      : DragNDrop(std::vector{start, end}, duration, type) {}

  DragNDrop& SetPathType(engine::PathType type) { return Set(_type, type); }
  void Pause() override;

 private:
  void DefineAnimation() override;
  engine::Tween CreateTweens() override;
  void EndLoop() override { DefineAnimation(); }
  engine::Tween Carry();

  std::vector<engine::Vec3> _wayPoints;
  engine::PathType _type;
};

}  // namespace QEL_Tutorials
