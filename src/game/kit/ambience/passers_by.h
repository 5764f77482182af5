#pragma once

#include "engine/tween/tween.h"
#include "game/kit/ambience/visitor.h"

namespace Game::Ambience {

/// A visitor who, when told to, walks from off stage to the middle and on into the distance. The markers share a
/// parent with the skeleton, which faces the way that the scene has turned it.
class PasserBy : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Whether it is idle.
  bool IsCanRestart() const { return _isCanRestart; }
  /// Starts one walk in that skin.
  void GenerateInStartPosition(std::string_view skin);
  const engine::SkeletonAnimation& Skeleton() const { return *_skeletonAnimation; }

 protected:
  /// Sorting orders that are handed out round and round.
  struct OrderCycle {
    int first;
    int last;
    int next = first;

    int Take() { return std::exchange(next, next < last ? next + 1 : first); }
  };

  /// From the start marker to the finish marker.
  virtual engine::Routine Walk() = 0;
  engine::Tween WalkTo(engine::Ref<engine::Object> marker, float seconds);
  /// The last stretch. It fades at the very end, in case the scenery does not hide all of it there.
  engine::Tween WalkOff(float seconds);

  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<engine::Object> _centerPosition;
  std::string _walkAimation = "Walk";
  engine::Vec2 _startScale{1};

 private:
  void Validate() const override { _skeletonAnimation->RequireClips({_walkAimation}); }
  void Start() override;
  engine::Routine Pass();
  void GoToStart();

  engine::Ref<engine::Object> _startPosition;
  engine::Ref<engine::Object> _finishPosition;
  bool _isCanRestart = false;
};

/// Walks in three stretches: in sorting orders 27 to 30, and the last in -3 to -1.
class PeopleController final : public PasserBy {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Walk() override;

  engine::Ref<engine::Object> _nearCenterPosition;
  float _timeMove = 6;
  float _timeMoveToCenter = 3;
};

/// Walks in two stretches: in sorting orders 7 to 10, and then, shrinking, in -3 to -1.
class People final : public PasserBy {
  engine::Routine Walk() override;
};

}  // namespace Game::Ambience
