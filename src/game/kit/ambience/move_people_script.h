#pragma once

#include "game/kit/ambience/point_script.h"
#include "game/kit/ambience/visitor.h"

namespace Game::Ambience {

/// A visitor who strolls from waypoint to waypoint, rests where a place is free, leaves after a while and comes back
/// as somebody else. One whose first waypoint's name begins with "0" starts off stage, and late.
/// Its depth is its height, so that of two in one sorting order the lower is drawn in front.
class MovePeopleScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Start() override;
  void LateUpdate() override;

  void StartMove();
  /// On reaching a waypoint: decides what comes next.
  void Move();
  void Action();
  void EndAction();
  void OnComplete(std::string_view clip);
  void Restart();

  bool StartsOffStage() const;
  void WalkTo(const engine::Object& target, engine::Action onArrival);

  engine::Ref<PointScript> _startPosition;
  engine::Ref<PointScript> _startMovePosition;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  float _moveSpeed = 2;
  float _aliveTimer = 120;
  Skins _skins{"CatGirl",   "DogBoy",   "GiraffeBoy", "GiraffeGirl", "NomboBoy", "NomboBoy2", "NomboBoy3",
               "NomboGirl", "PandaBoy", "PandaGirl",  "RaccoonBoy",  "RhinoBoy", "RhinoGirl"};

  engine::Ref<PointScript> _previousPosition;
  engine::Ref<PointScript> _movePosition;
  float _bornTime = 0;
  bool _isAction = false;  ///< it has rested, or tried to, since the last plain waypoint
  std::optional<ActionData> _action;
};

}  // namespace Game::Ambience
