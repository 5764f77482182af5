/*
 * Helpers for wrapping, easing and mapping values on the plane. The angle and ping-pong functions
 * build on `Repeat`, and rotation builds on `Affine`. Degenerate input such as a zero length,
 * equal ends or a flattened map gets a defined answer instead of a division by zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Below this a squared length or an area counts as nothing.
constexpr float kNothing = 1e-20f;

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

// Rounds down rather than towards zero, so negative values wrap upwards: -90 in a length of 360
// gives -90 + 360 = 270.
float Repeat(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to exactly `length`, which counts as 0 to keep the
  // upper end excluded.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 10, a value of 13 stays 13 within the double length 20 and gives 10 - |13 - 10| = 7.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

// From 10 to 350 the wrapped turn is 340, which becomes -20; exactly half a turn stays +180.
float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return target > current ? current + maxStep : current - maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  if (glm::distance(current, target) <= maxStep) return target;
  return current + Normalized(target - current) * maxStep;
}

// Uses the exact solution of the critically damped spring for the step, so splitting `delta` into
// smaller steps leads to the same place apart from rounding.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * delta);
  const float offset = current - target;
  const float push = (velocity + stiffness * offset) * delta;
  const float nextOffset = (offset + push) * decay;
  if (offset * nextOffset < 0) {  // it would swing past the target
    velocity = 0;
    return target;
  }
  velocity = (velocity - stiffness * push) * decay;
  return target + nextOffset;
}

// Each axis runs by itself, so one may land on its target while the other still moves.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float delta) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, delta),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, delta)};
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float delta) {
  smoothTime = std::max(smoothTime, 1e-4f);
  const float omega = 2 / smoothTime;
  const float x = omega * delta;
  // A polynomial that approximates exp(-x) and stays between 0 and 1 for x of 0 or more.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec2 change = current - target;
  // Shortening the offset is what limits the speed: at `maxSpeed` 10 and `smoothTime` 0.5, the
  // spring sees at most 5 units of distance.
  const float maxChange = maxSpeed * smoothTime;
  if (const float length = glm::length(change); length > maxChange && length > 0) change *= maxChange / length;
  const Vec2 reachable = current - change;
  const Vec2 push = (velocity + omega * change) * delta;
  velocity = (velocity - omega * push) * decay;
  Vec2 result = reachable + (change + push) * decay;
  if (glm::dot(target - current, result - target) > 0) {  // it would swing past the target
    result = target;
    velocity = Vec2(0);
  }
  return result;
}

Vec2 Normalized(Vec2 vector) {
  const float squared = glm::dot(vector, vector);
  return squared > kNothing ? vector / std::sqrt(squared) : Vec2(0);
}

Vec2 Rotated(Vec2 vector, float degrees) { return Affine::Of(Vec2(0), degrees, Vec2(1)) * vector; }

float AngleOf(Vec2 vector) { return Degrees(std::atan2(vector.y, vector.x)); }

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
  Affine inverse{Vec2(0), Vec2(0)};
  if (const float area = Determinant(); std::abs(area) > kNothing) {
    inverse = {Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
  } else if (const float squares = glm::dot(x, x) + glm::dot(y, y); squares > kNothing) {
    // Flattened to a line: the pseudo-inverse still maps that line back.
    inverse = {Vec2(x.x, y.x) / squares, Vec2(x.y, y.y) / squares};
  }
  // Must come after the axes are set, because `Direction` uses them to carry the old origin back
  // to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute axes give the full extent: a 4 by 2 rectangle turned by 90 degrees becomes 2 by 4.
  return Rect::Around(*this * rect.Centre(), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

}  // namespace engine
