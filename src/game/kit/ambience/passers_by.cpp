/*
 * Takes a figure across the scene once for each request. GenerateInStartPosition resets its looks
 * and starts Pass, which awaits the Walk of the derived class, brings the figure back to the start
 * and then reports it idle. The idle flag is what keeps two walks off one skeleton, so callers
 * must look at it before they ask. Both kinds of Walk change the sorting order at the centre and
 * end with WalkOff.
 */
#include "game/kit/ambience/passers_by.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace Game::Ambience {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void PasserBy::Describe(Fields& fields) {
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("startPosition", _startPosition);
  fields.Required("centerPosition", _centerPosition);
  fields.Required("finishPosition", _finishPosition);
}

void PasserBy::Start() {
  // False until now, so a visitor is not picked before its scale has been stored.
  _isCanRestart = true;
  _startScale = _skeletonAnimation->GetObject().LocalScale();
}

void PasserBy::GenerateInStartPosition(std::string_view skin) {
  _isCanRestart = false;
  _skeletonAnimation->SetSkin(skin);
  _skeletonAnimation->SetSlotsToSetupPose();
  _skeletonAnimation->SetAnimation(0, _walkAimation, true);
  // The last walk faded the figure to nothing and may have shrunk it, so both are put back before
  // it sets off.
  _skeletonAnimation->SetAlpha(1);
  _skeletonAnimation->GetObject().SetLocalScale(_startScale);
  GoToStart();
  StartRoutine(Pass());
}

Routine PasserBy::Pass() {
  co_await Walk();
  GoToStart();
  _skeletonAnimation->SetOrder(0);
  _isCanRestart = true;
}

void PasserBy::GoToStart() { _skeletonAnimation->GetObject().SetLocalPosition(_startPosition->LocalPosition()); }

Tween PasserBy::WalkTo(Ref<Object> marker, float seconds) {
  Object& walker = _skeletonAnimation->GetObject();
  // Fits the stride to the speed: 12 units in 6 s make 2 units a second. A time of zero is left
  // out, since it would divide by zero.
  if (seconds > 0) MatchStride(*_skeletonAnimation, glm::distance(walker.Position(), marker->Position()) / seconds);
  return LocalMoveTo(walker, marker->LocalPosition(), seconds).SetEase(Ease::Linear);
}

Tween PasserBy::WalkOff(float seconds) {
  // For a stretch of 2 s the fade waits 1.7 s and ends together with the walk. The stretch must
  // not be shorter than the fade.
  FadeTo(_skeletonAnimation, 0, kFadeSeconds).SetDelay(seconds - kFadeSeconds).SetEase(Ease::Linear);
  return WalkTo(_finishPosition, seconds);
}

void PeopleController::Describe(Fields& fields) {
  PasserBy::Describe(fields);
  fields.Required("nearCenterPosition", _nearCenterPosition);
  fields.Optional("walkAimation", _walkAimation);
  fields.Optional("timeMove", _timeMove);
  fields.Optional("timeMoveToCenter", _timeMoveToCenter);
}

Routine PeopleController::Walk() {
  constexpr float kLeavingSeconds = 2;
  // The cycles are shared through Global, so walkers that follow each other get 27, 28, 29, 30 and
  // then 27 again. The type is local, which keeps them apart from those in People.
  struct Orders {
    OrderCycle start{27, 30};
    OrderCycle finish{-3, -1};
  };

  _skeletonAnimation->SetOrder(Global<Orders>().start.Take());
  co_await WalkTo(_nearCenterPosition, _timeMove);
  co_await WalkTo(_centerPosition, _timeMoveToCenter);
  _skeletonAnimation->SetOrder(Global<Orders>().finish.Take());
  co_await WalkOff(kLeavingSeconds);
}

Routine People::Walk() {
  constexpr float kComingSeconds = 5;
  constexpr float kLeavingSeconds = 3;
  constexpr float kFarScale = 0.8f;
  struct Orders {
    OrderCycle start{7, 10};
    OrderCycle finish{-3, -1};
  };

  _skeletonAnimation->SetOrder(Global<Orders>().start.Take());
  co_await WalkTo(_centerPosition, kComingSeconds);
  // Keeps the sign of x, so a mirrored figure shrinks to -0.8 by 0.8 and does not turn round.
  const Vec2 farScale(_startScale.x > 0 ? kFarScale : -kFarScale, kFarScale);
  ScaleTo(_skeletonAnimation->GetObject(), farScale, kLeavingSeconds).SetEase(Ease::Linear);
  _skeletonAnimation->SetOrder(Global<Orders>().finish.Take());
  co_await WalkOff(kLeavingSeconds);
}

}  // namespace Game::Ambience
