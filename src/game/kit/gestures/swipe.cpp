/*
 * Polls the pointer once a frame and turns what it does into events. A press arms the detector,
 * holding it measures time and travel until a direction is found, and the release reports a click
 * if the pointer ended close by. Finding a swipe disarms the detector, so another needs a new
 * press or StartWatchingSwipe.
 */
#include "game/kit/gestures/swipe.h"

#include <cmath>

#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/kit/helpers/published.h"

namespace Game::Extensions {
namespace {

using namespace engine;

constexpr float kSwipePixels = 10;
constexpr float kHoldSeconds = 0.3f;
/// How far a click may wander, as a fraction of the screen.
constexpr float kClickReach = 0.1f;
/// From this slope on, a stroke is straight up or down whatever the cones say.
constexpr float kUpright = 89;

}  // namespace

Swipe::Listeners& Swipe::Events() { return Global<Listeners>(); }

Ref<Swipe> Swipe::Instance() { return Published<Swipe>::Instance(); }

// A leftward travel is turned round, so both ends of a line give one slope: (-3, 3) becomes (3,
// -3), which is -45 degrees.
float Swipe::GetAngle(Vec2 from, Vec2 to) {
  const Vec2 travel = to - from;
  return AngleOf(travel.x < 0 ? -travel : travel);
}

void Swipe::Describe(Fields& fields) {
  fields.Optional("rightAngleSens", _rightAngleSens);
  fields.Optional("leftAngleSens", _leftAngleSens);
  fields.Action("StartWatchingSwipe", this, &Swipe::StartWatchingSwipe);
}

void Swipe::Awake() { Published<Swipe>::Publish(this); }

void Swipe::StartWatchingSwipe(float delay) {
  Log::Info("<color=black>StartWatchingSwipe</color>");
  CallAfter(delay, {this, &Swipe::Arm}, Clock::Real);
}

// _holdAnnounced is left alone, so arming again within one press does not announce the hold twice.
// The click time and distance do start afresh.
void Swipe::Arm() {
  _startPos = Pointer::Position();
  _activeInput = true;
  _clickTimer = 0;
}

void Swipe::Update() {
  const Vec2 pointer = Pointer::Position();
  if (Pointer::WentDown()) {
    Arm();
    Events().OnSwipeMouseDown.Raise(pointer);
  }
  if (Pointer::IsDown()) Hold(pointer);
  if (Pointer::WentUp()) Release(pointer);
}

void Swipe::Hold(Vec2 pointer) {
  // Counts on even after a swipe, because Release needs it to tell a fast click from a long one.
  _clickTimer += Time::Delta();
  if (!_activeInput) return;
  if (_clickTimer > kHoldSeconds) {
    if (!std::exchange(_holdAnnounced, true)) Events().OnHoldLongBeforeSwipe.Raise(pointer);
    Events().OnUpdateLongHoldBeforeSwipe.Raise(pointer);
  }
  if (const auto direction = DirectionOf(pointer - _startPos)) {
    _activeInput = false;
    Announce(*direction, pointer);
  }
}

// Between the cones there may be a gap that gives no direction. With both at 30, a travel of (20,
// 20) has slope 45, neither below 30 nor at least 60, so the press stays armed and later frames
// try again.
std::optional<Swipe::Direction> Swipe::DirectionOf(Vec2 travel) const {
  const bool wide = std::abs(travel.x) > kSwipePixels;
  if (!wide && std::abs(travel.y) <= kSwipePixels) return std::nullopt;

  const float slope = std::abs(GetAngle(Vec2(0), travel));
  const bool rightwards = travel.x > 0;
  const Direction across = rightwards ? Direction::Right : Direction::Left;
  const Direction along = travel.y > 0 ? Direction::Up : Direction::Down;
  const float cone = rightwards ? _rightAngleSens : _leftAngleSens;
  if (wide) {
    if (slope < cone) return across;
    return slope >= 90 - cone ? std::optional(along) : std::nullopt;
  }
  // A narrow stroke that falls from left to right is measured from the vertical, by the right-hand cone.
  const bool falling = travel.x * travel.y < 0;
  // With a right-hand cone of 30, (8, 12) has slope 56 and counts as up, being over 30, while (8,
  // -12) would have to exceed 60 and gives nothing.
  if (slope >= kUpright || slope > (falling ? 90 - _rightAngleSens : cone)) return along;
  return slope <= cone ? std::optional(across) : std::nullopt;
}

void Swipe::Announce(Direction direction, Vec2 pointer) {
  Listeners& events = Events();
  if (direction == Direction::Up || direction == Direction::Down) {
    (direction == Direction::Up ? events.OnSwipeUp : events.OnSwipeDown).Raise();
    events.OnSwipeUpOrDown.Raise();
  } else {
    (direction == Direction::Left ? events.OnSwipeLeft : events.OnSwipeRight).Raise();
    events.OnSwipeLeftOrRight.Raise();
  }
  events.OnSwipeAnyDir.Raise(pointer);
}

void Swipe::Release(Vec2 pointer) {
  Listeners& events = Events();
  events.OnMouseUPRelease.Raise(pointer);
  // Each axis is divided by its own screen size. On a screen 1000 wide, 30 pixels sideways is
  // 0.03, so one press can give both a swipe and a click.
  if (glm::length((pointer - _startPos) / Screen::Size()) < kClickReach) {
    (_clickTimer < kHoldSeconds ? events.OnMouseClickUpFast : events.OnMouseClickUpLong).Raise(pointer);
  }
  _activeInput = false;
  _holdAnnounced = false;
  _clickTimer = 0;
}

}  // namespace Game::Extensions
