/*
 * Walks a figure through a network of waypoints, one tween at a time, with the arrival of each
 * tween choosing the next. Start leads to StartMove, which dresses the figure and sends it to its
 * first goal, and from there Move calls itself through WalkTo. A rest is a detour through Action,
 * EndAction and OnComplete that ends in Move again. While walking, _movePosition is the goal; on
 * arrival it is the place reached, and it stays so during a rest. Reaching an exit leads to
 * Restart and, after an absence, back to StartMove.
 */
#include "game/kit/ambience/move_people_script.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "game/kit/helpers/skeleton_utils.h"

using namespace engine;

namespace Game::Ambience {
namespace {

constexpr int kLatestEntrance = 29;  // whole seconds
constexpr float kShortestAbsence = 20;
constexpr float kLongestAbsence = 30;
constexpr float kSettlingSeconds = 1;
/// A waypoint that is no farther off than this is the end of the way.
constexpr float kSamePlace = 0.1f;

}  // namespace

void MovePeopleScript::Describe(Fields& fields) {
  fields.Required("startPosition", _startPosition);
  fields.Required("startMovePosition", _startMovePosition);
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Optional("moveSpeed", _moveSpeed);
  fields.Optional("aliveTimer", _aliveTimer);
  fields.Optional("skins", _skins);
}

void MovePeopleScript::Validate() const {
  // WalkTo divides by the speed.
  if (_moveSpeed <= 0) throw std::runtime_error("moveSpeed must be more than 0");
  RequireSkins(*_skeletonAnimation, _skins);
  _skeletonAnimation->RequireClips({"Walk", "SitDown", "Sitting", "GetUp", "LieDown", "Lying", "StandUp"});
}

void MovePeopleScript::Start() {
  _skeletonAnimation->OnComplete().Add({this, &MovePeopleScript::OnComplete});
  GetObject().SetPosition(_startPosition->GetObject().Position());
  _previousPosition = _startPosition;
  _movePosition = _startMovePosition;
  // Out of step with the others who start in this frame.
  Mordavian::Utils::SetAnimationAtRandomFrame(*_skeletonAnimation, 0, "Walk", true);

  if (!StartsOffStage()) return StartMove();
  CallAfter(static_cast<float>(Random().Range(0, kLatestEntrance + 1)), {this, &MovePeopleScript::StartMove});
}

void MovePeopleScript::LateUpdate() { GetObject().SetLocalDepth(GetObject().LocalPosition().y); }

// Begins one visit. The birth time is taken here, so neither the late entrance nor an absence
// counts towards _aliveTimer.
void MovePeopleScript::StartMove() {
  _skeletonAnimation->SetSkin(Random().Pick(_skins));
  _bornTime = Time::Now();
  WalkTo(_movePosition->GetObject(), {this, &MovePeopleScript::Move});
}

void MovePeopleScript::Move() {
  const Ref<PointScript> here = _movePosition;
  // Age is checked on arrival only, so a visitor finishes its stretch or its rest first. From then
  // on it follows the exit pointers and takes no more rests.
  if (Time::Now() - _bornTime > _aliveTimer) {
    _movePosition = here->GetExitPoint();
    _skeletonAnimation->SetOrder(_movePosition->GetOrderExitPoint());
  } else {
    // The flag lets the visitor move on when Move runs again here after a rest. It stays set
    // through adjoining waypoints with places to rest, and a plain one clears it.
    if (here->IsAction() && !_isAction) return Action();
    _isAction = here->IsAction();
    _movePosition = here->GetNextWay(_previousPosition);
    _skeletonAnimation->SetOrder(here->GetOrder(_movePosition));
  }
  _previousPosition = here;

  const Object& next = _movePosition->GetObject();
  // An exit names itself as the next point, so the distance is about zero and the visit is over.
  if (glm::distance(GetObject().Position(), next.Position()) <= kSamePlace) return Restart();
  WalkTo(next, {this, &MovePeopleScript::Move});
}

void MovePeopleScript::Action() {
  // Set before the place is asked for: when none is free, Move is called straight back and would
  // otherwise come here again without end.
  _isAction = true;
  _action = _movePosition->GetAction();
  if (!_action) return Move();

  const auto settle = [this] {
    _skeletonAnimation->SetAnimation(0, _action->IsSeat() ? "SitDown" : "LieDown", false);
    _skeletonAnimation->AddAnimation(0, _action->IsSeat() ? "Sitting" : "Lying", true, kSettlingSeconds);
    // Undoes the mirroring of WalkTo, so that the rest looks the same from whichever side the
    // visitor came.
    GetObject().SetLocalScale(1);
    CallAfter(_action->time, {this, &MovePeopleScript::EndAction});
  };
  WalkTo(*_action->position, {this, settle});
}

void MovePeopleScript::EndAction() {
  _skeletonAnimation->SetAnimation(0, _action && _action->IsSeat() ? "GetUp" : "StandUp", false);
}

// Other clips complete too, hence the check of the name. The place is released only when the
// visitor is back at the waypoint, so nobody else is sent to it in the meantime.
void MovePeopleScript::OnComplete(std::string_view clip) {
  if (clip != "GetUp" && clip != "StandUp") return;
  const auto walkOn = [this] {
    _movePosition->ReleaseAction(_action->index);
    Move();
  };
  _skeletonAnimation->SetAnimation(0, "Walk", true);
  WalkTo(_movePosition->GetObject(), {this, walkOn});
}

void MovePeopleScript::Restart() {
  if (StartsOffStage()) {
    _previousPosition = _startPosition;
    _movePosition = _startMovePosition;
  } else {
    // Visitors who began on stage come back from where they left, heading the other way. After an
    // exit that names itself both points are the same, and the first Move picks a neighbour.
    std::swap(_previousPosition, _movePosition);
  }
  GetObject().SetPosition(_previousPosition->GetObject().Position());
  CallAfter(Random().Range(kShortestAbsence, kLongestAbsence), {this, &MovePeopleScript::StartMove});
}

// "0" and "0_left" count as off stage, "10" does not.
bool MovePeopleScript::StartsOffStage() const { return _startPosition->GetObject().Name().starts_with('0'); }

void MovePeopleScript::WalkTo(const Object& target, engine::Action onArrival) {
  Object& self = GetObject();
  // The walk is laid out in the parent's space, so that a crowd can be mirrored or moved along with its scenery.
  const Vec2 goal = self.Parent() ? self.Parent()->ToLocal() * target.Position() : target.Position();
  self.SetLocalScale({self.LocalPosition().x < goal.x ? 1 : -1, 1});
  MatchStride(*_skeletonAnimation, _moveSpeed);
  // The time comes from the distance in world space, though the tween runs in the parent's: 6
  // units at speed 2 take 3 s even under a scaled parent.
  const float seconds = glm::distance(self.Position(), target.Position()) / _moveSpeed;
  LocalMoveTo(self, goal, seconds).SetEase(Ease::Linear).OnComplete(std::move(onArrival));
}

}  // namespace Game::Ambience
