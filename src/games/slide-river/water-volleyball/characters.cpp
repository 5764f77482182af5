/*
 * Moves and animates the two players. The child's buttons and the opponent's controller both steer
 * through a MovementComponent, which sets a velocity once and leaves the body moving until another
 * call changes it. That is why two checks run at every physics step: one halts the child's
 * character at its borders, the other halts the opponent near its target. The kicks are apart from
 * this: they answer the reach event and fall back to the idle clip when they end.
 */
#include "games/slide-river/water-volleyball/characters.h"

#include <cmath>

#include "engine/engine.h"
#include "framework/core/debug.h"
#include "game/kit/helpers/skeleton_utils.h"

namespace WaterVolleyball {

using namespace engine;

namespace {

/// The latest start in the idle clip, so that two players do not move in step.
constexpr float kLatestIdleStart = 0.5f;
constexpr auto kChannel = QEL::Utility::QELDebug::Game;

}  // namespace

// A player

void VolleyballPlayer::Describe(Fields& fields) {
  fields.Required("ballInTriggerChecker", _ballInTriggerChecker);
  fields.Required("skeletonAnimation", _skeletonAnimation);
}

void VolleyballPlayer::Validate() const {
  // What the skeleton has loads with the scene; a clip that it lacks is told of when it is wanted.
  for (const char* clip : {kIdle, kKick}) {
    // HasClip is asked directly and not through Has, so a missing clip gives no warning at load.
    if (_skeletonAnimation->HasClip(clip)) _skeletonAnimation->RequireClips({clip});
  }
}

void VolleyballPlayer::Awake() {
  if (!Has(kIdle)) return;
  // Track 0 carries both clips, so a kick replaces the idle one and the other way round.
  ProjectExtension::SetAnimationAtFrame(*_skeletonAnimation, 0, kIdle, true, Random().Range(0.f, kLatestIdleStart));
}

void VolleyballPlayer::OnEnable() {
  _ballInTriggerChecker->OnBallInReach().Add({this, &VolleyballPlayer::Kick});
  _skeletonAnimation->OnComplete().Add({this, &VolleyballPlayer::OnAnimationComplete});
}

void VolleyballPlayer::OnDisable() {
  // Either component may already be destroyed when this one is disabled, hence the checks before
  // removing.
  if (_ballInTriggerChecker) _ballInTriggerChecker->OnBallInReach().Remove({this, &VolleyballPlayer::Kick});
  if (_skeletonAnimation) _skeletonAnimation->OnComplete().Remove({this, &VolleyballPlayer::OnAnimationComplete});
}

void VolleyballPlayer::Kick() {
  // Played without looping, so that it completes and OnAnimationComplete can bring the idle clip
  // back.
  if (Has(kKick)) _skeletonAnimation->SetAnimation(0, kKick, false);
}

void VolleyballPlayer::OnAnimationComplete(std::string_view clip) {
  // The looping idle clip may report its ends here too; the name check keeps those from restarting
  // it.
  if (clip == kKick && Has(kIdle)) _skeletonAnimation->SetAnimation(0, kIdle, true);
}

bool VolleyballPlayer::Has(std::string_view clip) const {
  if (_skeletonAnimation->HasClip(clip)) return true;
  QEL::Debug::Warning(kChannel, "{} has no clip '{}', and goes without it", GetObject().Name(), clip);
  return false;
}

// Moving

void MovementComponent::Describe(Fields& fields) {
  fields.Required("rigidbody2D", _rigidbody2D);
  fields.Optional("velocityMultiplier", _velocityMultiplier);
}

// Callers pass a direction of length 1 or zero, so the multiplier is the real speed: a way of -1
// with a multiplier of 6 gives -6.
void MovementComponent::SetVelocity(Vec2 velocity) { _rigidbody2D->SetVelocity(velocity * _velocityMultiplier); }

void PlayerBordersCheck::Describe(Fields& fields) {
  fields.Required("rigidbody2D", _rigidbody2D);
  fields.Required("leftBorder", _leftBorder);
  fields.Required("rightBorder", _rightBorder);
}

void PlayerBordersCheck::FixedUpdate() {
  const float x = _rigidbody2D->Position().x;
  const float velocity = _rigidbody2D->Velocity().x;
  // The sign of the velocity matters as much as the place. With the left border at -4, a body at
  // -4.1 moving at -1 is stopped, but at +1 it is let through; without that test it could never
  // leave the border again.
  if ((x <= _leftBorder->Position().x && velocity < 0) || (x >= _rightBorder->Position().x && velocity > 0)) {
    _rigidbody2D->SetVelocity(Vec2(0));
  }
}

void PlayerInputModule::Describe(Fields& fields) {
  fields.Required("playerMovement", _playerMovement);
  fields.Optional("onPointerDown", _onPointerDown);
  fields.Optional("onPointerUp", _onPointerUp);
  fields.Action("OnLeftButtonAction", this, &PlayerInputModule::OnLeftButtonAction);
  fields.Action("OnRightButtonAction", this, &PlayerInputModule::OnRightButtonAction);
}

void PlayerInputModule::OnLeftButtonAction(int action) { Move(action, -1); }
void PlayerInputModule::OnRightButtonAction(int action) { Move(action, 1); }

void PlayerInputModule::Move(int action, float way) {
  ExecuteEvent(action);
  // A press sets the velocity once and nothing repeats it while the button is held, so the release
  // has to set it to zero.
  _playerMovement->SetVelocity(action == 0 ? Vec2(way, 0) : Vec2(0));
}

void PlayerInputModule::ExecuteEvent(int action) { (action == 0 ? _onPointerDown : _onPointerUp).Raise(); }

// The opponent

void EnemyMovementController::Describe(Fields& fields) {
  fields.Required("movementComponent", _movementComponent);
  fields.Optional("enemyWaypoints", _enemyWaypoints);
  fields.Optional("distanceDifference", _distanceDifference);
}

void EnemyMovementController::SetTargetPoint(Ref<Object> target) {
  _currentTarget = target;
  if (!target) return;
  const float difference = target->Position().x - _movementComponent->Position().x;
  // Just the side counts, not the distance: a target at 3 seen from 5 gives -1, and FixedUpdate
  // does the stopping.
  _movementComponent->SetVelocity({difference < 0 ? -1.f : 1.f, 0});
}

void EnemyMovementController::ChangeTargetPoint() {
  std::vector<Ref<Object>> others;
  for (const Ref<Object>& waypoint : _enemyWaypoints) {
    // Empty entries and the present target are left out, so a pick is a real change of place.
    if (waypoint && waypoint != _currentTarget) others.push_back(waypoint);
  }
  if (others.empty()) {
    QEL::Debug::Warning(kChannel, "{} has no other waypoint to run to", GetObject().Name());
    return;
  }
  SetTargetPoint(Random().Pick(others));
}

void EnemyMovementController::FixedUpdate() {
  if (!_currentTarget) return;
  // The margin keeps a fast body from stepping over the exact point without ever being on it. With
  // 0.5 and a target at 3, it stops anywhere from 2.5 to 3.5. The target stays set afterwards, so
  // the body is held there until a new one is given.
  if (std::abs(_movementComponent->Position().x - _currentTarget->Position().x) <= _distanceDifference) {
    _movementComponent->SetVelocity(Vec2(0));
  }
}

}  // namespace WaterVolleyball
