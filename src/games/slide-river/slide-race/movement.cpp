/*
 * Steers sliding riders in the physics step. Trigger zones hand a rider's MovementDirectionSetter
 * a direction source or tell its MovementMultiplierModifier to change speed. Both write their
 * values into Rigidbody2DVelocityMovement, which combines them with the current input into the
 * body's velocity. InputController supplies that input and passes on jump requests. Nothing moves
 * a rider until its IsMovementAllowed is set, and while it is clear other code may hold the body
 * in place.
 */
#include "games/slide-river/slide-race/movement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "games/slide-river/slide-race/jump.h"

namespace Game::ZoverOzura2::Scripts::InputSystem {

using namespace engine;

void UIInputSystem::Describe(Fields& fields) {
  fields.Required("joystick", _joystick);
  fields.Required("jumpButton", _jumpButton);
}

void UIInputSystem::Awake() { _jumpButton->OnClick().Add({this, &UIInputSystem::RaiseJump}); }

void KeyboardInputSystem::Update() {
  if (Input::WentDown(Key::Space)) _onJump.Raise();
  _direction = Input::Axes();
}

}  // namespace Game::ZoverOzura2::Scripts::InputSystem

namespace Game::ZoverOzura2::Scripts {

using namespace engine;

void InputController::Describe(Fields& fields) {
  fields.Required("movement", _rigidbody2DVelocityMovement);
  fields.Required("jump", _jump);
}

// Can be called again to swap the input: the handler leaves the old source before the pointer
// changes, or that source could still trigger jumps.
void InputController::Initialize(Ref<InputSystem::IInputSystem> inputSystem) {
  if (_inputSystem) _inputSystem->OnJump().Remove({this, &InputController::OnJumpRequested});
  _inputSystem = inputSystem;
  _rigidbody2DVelocityMovement->Initialize(_inputSystem);
  _inputSystem->OnJump().Add({this, &InputController::OnJumpRequested});
}

void InputController::OnDestroy() {
  if (_inputSystem) _inputSystem->OnJump().Remove({this, &InputController::OnJumpRequested});
}

// Both kinds of input end here, so the check whether a jump may start is made once, whichever
// source asked.
void InputController::OnJumpRequested() {
  if (JumpSystem::JumpCondition::IsCanJump(*_jump)) _jump->ActivateJump();
}

}  // namespace Game::ZoverOzura2::Scripts

namespace Game::ZoverOzura2::Scripts::Movement {

using namespace engine;

void Rigidbody2DVelocityMovement::Describe(Fields& fields) {
  fields.Required("body", _rigidbody2D);
  fields.Optional("velocityChangeSpeed", VelocityChangeSpeed);
  fields.Optional("inputDirectionMultiplier", InputDirectionMultiplier);
  fields.Optional("movementDirection", MovementDirection);
  fields.Optional("movementDirectionMultiplier", MovementDirectionMultiplier);
}

// Steering acts across the slide, because each input axis is weighted by the other axis of the
// direction. With direction (1, 0), speed 5, input (0.5, 1) and steering 3, the result is (5, 3):
// the input's x is multiplied by |0| and drops out.
Vec2 Rigidbody2DVelocityMovement::TargetVelocity(Vec2 d, float m, Vec2 i, float k) {
  return {d.x * m + std::abs(d.y) * i.x * k, d.y * m + std::abs(d.x) * i.y * k};
}

void Rigidbody2DVelocityMovement::FixedUpdate() {
  // Leaving early does not brake the body, which keeps its last velocity. Whoever clears the flag
  // to stop a rider must also set the velocity to zero.
  if (!IsMovementAllowed) return;
  const Vec2 input = _inputSystem ? _inputSystem->Direction() : Vec2(0);
  const Vec2 goal = TargetVelocity(MovementDirection, MovementDirectionMultiplier, input, InputDirectionMultiplier);
  _rigidbody2D->SetVelocity(
      SmoothDamp(_rigidbody2D->Velocity(), goal, _velocity, Time::kFixedStep, VelocityChangeSpeed, Time::kFixedStep));
}

// Must alternate with RestoreGravity: a second call in between would save the 0 set here, and the
// real scale would be lost.
void Rigidbody2DVelocityMovement::DisableGravity() {
  _gravityScale = _rigidbody2D->GravityScale();
  _rigidbody2D->SetGravityScale(0);
}

void Rigidbody2DVelocityMovement::RestoreGravity() { _rigidbody2D->SetGravityScale(_gravityScale); }

void MovementMultiplierModifier::Describe(Fields& fields) {
  fields.Required("movement", _rigidbody2DVelocityMovement);
  fields.Optional("defaultMultiplier", _defaultMultuplier);
  fields.Optional("targetMultiplier", _targetMultiplier);
}

// Overwrites the movement's multiplier in each step, so a speed change has to go through this
// class. A value written straight into the movement lasts until the next step.
void MovementMultiplierModifier::FixedUpdate() {
  _rigidbody2DVelocityMovement->MovementDirectionMultiplier = _targetMultiplier;
}

void MovementMultiplierModifier::Modify(float targetValue, float duration) {
  _targetMultiplier = targetValue;
  _targetMultiplierFromModify = targetValue;
  // The earlier countdown has to go first. With two changes of 2 seconds, one second apart, it
  // would otherwise end the second change after 1 second.
  _modifierCoroutine.Stop();
  _modifierCoroutine = StartRoutine(RestoreAfter(duration));
}

Routine MovementMultiplierModifier::RestoreAfter(float seconds) {
  co_await Seconds(seconds);
  _targetMultiplier = _defaultMultuplier;
  _targetMultiplierFromModify = _defaultMultuplier;
}

// The first read fixes the value until Modify or its restoring replaces it. If a jump then raises
// the multiplier from 5 to 10 through SetTargetMultiplier, the next read still gives 5, so
// scalings don't pile up.
float MovementMultiplierModifier::TargetMultiplierFromModify() {
  if (!_targetMultiplierFromModify) _targetMultiplierFromModify = _targetMultiplier;
  return *_targetMultiplierFromModify;
}

void MovementDirectionSetter::Describe(Fields& fields) { fields.Required("movement", _rigidbody2DVelocityMovement); }

// Without a source the movement keeps the direction it has.
void MovementDirectionSetter::FixedUpdate() {
  if (_movementDirectionCalculation) {
    _rigidbody2DVelocityMovement->MovementDirection = _movementDirectionCalculation->CalculateDirection();
  }
}

// One source, made at the first entry, serves all riders, as it holds nothing but the fixed
// direction.
void ConstantSetMovementDirectionCalculation::OnTriggerEnter(Collider& other) {
  const Ref<MovementDirectionSetter> setter = other.GetObject().Get<MovementDirectionSetter>();
  if (!setter) return;
  if (!_movementDirectionCalculation) {
    _movementDirectionCalculation = std::make_shared<ConstantMovementDirectionCalculation>(_direction);
  }
  setter->SetMovementDirectionCalculation(_movementDirectionCalculation);
}

void SpeedModifierTrigger::Describe(Fields& fields) {
  fields.Required("targetSpeedModifier", _targetSpeedModifier);
  fields.Required("duration", _duration);
}

void SpeedModifierTrigger::Validate() const {
  if (_targetSpeedModifier <= 0) throw std::runtime_error("'targetSpeedModifier' must be above 0, or riders stop");
  if (_duration < 0) throw std::runtime_error("'duration' cannot be negative");
}

void SpeedModifierTrigger::OnTriggerEnter(Collider& other) {
  if (const auto modifier = other.GetObject().Get<MovementMultiplierModifier>()) {
    // Counts from the default and not from the current speed: with a default of 5 and a modifier
    // of 1.5, a second zone gives 7.5 again, not 11.25.
    modifier->Modify(modifier->DefaultMultuplier() * _targetSpeedModifier, _duration);
  }
}

namespace {

constexpr float kSamePoint = 0.00001f;

}  // namespace

// With 5 points there are 4 stretches. Progress 0.6 gives s = 2.4, so i = 3 and the fraction is
// 0.4: the result lies 40% of the way from point 2 to point 3. Progress outside 0 to 1 gives the
// first or last point.
Vec2 PointAlong(const std::vector<Vec2>& points, float progress) {
  const int n = static_cast<int>(points.size()) - 1;
  if (n < 1) return points.empty() ? Vec2(0) : points.front();
  const float s = static_cast<float>(n) * progress;
  const int i = std::clamp(static_cast<int>(std::ceil(s)), 0, n);
  float fraction = s - std::floor(s);
  // A whole s has fraction 0 but already names its own point: at s = 2, i is 2, and without this
  // the result would be point 1.
  if ((fraction == 0 && i > 0) || (i == n && progress >= 1)) fraction = 1;
  const Vec2 a = points.at(std::max(i - 1, 0));
  const Vec2 b = points.at(i);
  return a + (b - a) * std::clamp(fraction, 0.f, 1.f);
}

LineDirectionCalculation::LineDirectionCalculation(Ref<Object> character, std::vector<Vec2> worldPoints, float step,
                                                   bool skipsEqualPoints)
    : _character(character), _points(std::move(worldPoints)), _step(step), _skipsEqualPoints(skipsEqualPoints) {
  // Starts at the point nearest to the character, so one that enters halfway is not led back to
  // the start. Of equally near points the first wins. Nearest index 2 of 5 points gives a progress
  // of 0.5.
  const Vec2 at = _character->Position();
  int nearest = 0;
  for (int i = 1; i < std::ssize(_points); ++i) {
    if (glm::distance(_points[i], at) < glm::distance(_points[nearest], at)) nearest = i;
  }
  _t = _points.size() > 1 ? static_cast<float>(nearest) / static_cast<float>(_points.size() - 1) : 1;
}

// Advances by at most one step per call. After advancing, b is the new place, so the direction
// runs from b to the point after it.
Vec2 LineDirectionCalculation::CalculateDirection() {
  if (!_character) return Vec2(0);
  const Vec2 a = PointAt(_t);
  const Vec2 b = PointAt(_t + _step);
  const Vec3 at(_character->Position(), _character->Depth());
  const bool nearerToB = glm::distance(at, Vec3(b, 0)) < glm::distance(Vec2(at), a);
  // Equal points need their own test: b is then no nearer than a, so the rider would stay there
  // without a direction.
  if (nearerToB || (_skipsEqualPoints && glm::distance(a, b) < kSamePoint)) {
    _t = std::clamp(_t + _step, 0.f, 1.f);
    return Normalized(PointAt(_t + _step) - b);
  }
  return Normalized(b - a);
}

std::vector<Vec2> Path::WorldPoints() const {
  std::vector<Vec2> points = _spline->GetWorldPoints(kSamples);
  return points;
}

}  // namespace Game::ZoverOzura2::Scripts::Movement

namespace Game::ZoverOzura2::Scripts::Movement::BasedOnCollider {

using namespace engine;

void Path::Validate() const {
  if (_edgeCollider->Points().size() < 2) throw std::runtime_error("a path needs at least two points");
}

Vec2 Path::GetPoint(float progress) const { return PointAlong(_edgeCollider->Points(), progress); }

Vec2 Path::GetPointInWorldCoordinates(float progress) const {
  return GetPoint(progress) + _edgeCollider->GetObject().Position();
}

std::vector<Vec2> Path::WorldPoints() const {
  std::vector<Vec2> points = _edgeCollider->Points();
  // Shifts a copy, so the collider's own points stay put. Only the object's position is added, not
  // a rotation or scale.
  for (Vec2& point : points) point += _edgeCollider->GetObject().Position();
  return points;
}

void PathSetMovementDirectionCalculation::Describe(Fields& fields) {
  fields.Required("path", _path);
  fields.Optional("step", _step);
}

void PathSetMovementDirectionCalculation::Validate() const {
  if (_step <= 0 || _step > 1) throw std::runtime_error("'step' is a share of the path, above 0 and at most 1");
}

void PathSetMovementDirectionCalculation::OnTriggerEnter(Collider& other) {
  if (const auto setter = other.GetObject().Get<MovementDirectionSetter>()) {
    // Each entry gets its own source, because progress belongs to one rider. The points are taken
    // at this moment, so a path moved later does not take the rider along.
    setter->SetMovementDirectionCalculation(
        std::make_shared<PathDirectionCalculation>(Ref<Object>(other.GetObject()), *_path, _step));
  }
}

}  // namespace Game::ZoverOzura2::Scripts::Movement::BasedOnCollider
