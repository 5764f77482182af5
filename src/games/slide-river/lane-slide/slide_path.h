#pragma once

#include <vector>

#include "engine/render/sorting.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "game/kit/splines/cubic_bezier_spline.h"

namespace Game::Scripts::Game::WaterSlide {

class Character;

/// Something that happens to the girl at a sample of a lane: when she reaches it, and when she reaches another.
/// The indices count from the sample where she joined the lane; -1 is never.
class PathProcessing : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  int WaypointReachIndex() const { return _waypointReachIndex; }
  int WayPointExitIndex() const { return _wayPointExitIndex; }

  virtual void OnWayPointReach(Character& character) = 0;
  virtual void OnWayPointExit(Character& character) = 0;

 private:
  int _waypointReachIndex = -1;
  int _wayPointExitIndex = -1;
};

/// Hangs her under another object for a stretch, so that she passes behind or inside it.
class ParentProcessing final : public PathProcessing {
 public:
  void Describe(engine::Fields& fields) override;
  void OnWayPointReach(Character& character) override;
  void OnWayPointExit(Character& character) override;

 private:
  engine::Ref<engine::Object> _parent;
  engine::Ref<engine::Object> _defaultParent;
  engine::Ref<engine::Object> _remembered;
};

/// Draws her at another place in the order for a stretch: under a bridge, over a wall.
class SortingOrderProcessing final : public PathProcessing {
 public:
  void Describe(engine::Fields& fields) override;
  void OnWayPointReach(Character& character) override;
  void OnWayPointExit(Character& character) override;

 private:
  int _neededSortingOrder = 0;
  int _defaultSortingOrder = 0;
  int _remembered = 0;
};

/// Swells her and lets her go back, as on a bump.
class ScaleProcessing final : public PathProcessing {
 public:
  void Describe(engine::Fields& fields) override;
  void OnWayPointReach(Character& character) override;
  void OnWayPointExit(Character& /*character*/) override {}

 private:
  engine::Vec2 _targetScale{1};
  float _scaleDuration = 1;
};

/// A splash, heard and seen.
class WaterSplashPathProcessing final : public PathProcessing {
 public:
  static constexpr char kSplashSound[] = "fx-4";

  void OnWayPointReach(Character& character) override;
  void OnWayPointExit(Character& /*character*/) override {}
};

/// Turns her round to face the other way, and back again.
class CharacterFlipProcessing final : public PathProcessing {
 public:
  void OnWayPointReach(Character& character) override;
  void OnWayPointExit(Character& character) override;
};

/// Spins her once round, as in a whirl.
class CharacterRotationProcessing final : public PathProcessing {
 public:
  void Describe(engine::Fields& fields) override;
  void OnWayPointReach(Character& character) override;
  void OnWayPointExit(Character& /*character*/) override {}

 private:
  float _duration = 4;
};

/// One lane of the slide: a spline that the girl follows at an even speed. It knows the lanes beside it and the one
/// that carries on from its end.
class SlidePath final : public engine::Component {
 public:
  static constexpr char kJumpAnimation[] = "RescueTowerIdleWithCircle";
  static constexpr char kSwimAnimation[] = "RescueTowerAndBigPoolSwimming";
  /// After so long on a flying lane she is in the air.
  static constexpr float kTakeOffSeconds = 0.7f;

  void Describe(engine::Fields& fields) override;

  engine::Ref<SlidePath> TopNeighbour() const { return _topNeighbour; }
  engine::Ref<SlidePath> BottomNeighbour() const { return _bottomNeighbour; }
  engine::Ref<SlidePath> NextNeighbour() const { return _nextNeighbour; }
  float Speed() const { return _speed; }
  bool IsMoving() const { return _movementTween.IsActive(); }

  /// The samples of the lane from the one nearest to that point to the end.
  std::vector<engine::Vec2> GetPath(engine::Vec2 fromPosition) const;
  /// Carries her along from the sample nearest to her place plus the offset.
  void ActivateMovement(Character& character, engine::Vec2 additionalVector = {0, 0});
  /// Stops her where she is. On a flying lane she still takes off.
  void DisableMovement();

  /// Raised when she reaches the end of the lane.
  engine::Event<>& OnPathCompleted() { return _onPathCompleted; }

 private:
  void Validate() const override;
  void Reached(engine::Ref<Character> character, int index);
  void Completed(engine::Ref<Character> character);

  int _pathPointsCount = 100;
  std::vector<engine::Ref<PathProcessing>> _pathProcessing;
  float _speed = 5;
  engine::Curve _ease = engine::Curve::Linear();
  engine::Ref<SlidePath> _topNeighbour;
  engine::Ref<SlidePath> _bottomNeighbour;
  engine::Ref<SlidePath> _nextNeighbour;
  bool _isFlyingPath = false;
  engine::Ref<::Game::CubicBezierSpline> _cubicBezierSpline;
  engine::Tween _movementTween;
  /// How often she has reached its end.
  int _rides = 0;
  engine::Event<> _onPathCompleted;
};

}  // namespace Game::Scripts::Game::WaterSlide
