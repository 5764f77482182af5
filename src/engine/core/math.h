#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// The value a fraction `t` of the way from one to the other; `t` may lie outside 0 to 1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The same, held between the two ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` to `to`, 0 to 1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// Runs from 0 up to `length` and back again as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);
/// Steps towards `target` by at most `maxStep`.
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
/// Follows `target` like a critically damped spring. `velocity` carries over from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float delta);
/// The same for a vector as one, with its rate of change held to `maxSpeed` a second; it never swings past.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float delta);

/// The vector at length 1; the zero vector stays zero.
Vec2 Normalized(Vec2 vector);
/// The vector turned anticlockwise.
Vec2 Rotated(Vec2 vector, float degrees);
/// The vector's angle from the x axis, -180 to 180 degrees.
float AngleOf(Vec2 vector);

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  /// The smallest rectangle that holds both.
  Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

  bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// The map back. An axis that was scaled to nothing maps back to zero, never to NaN.
  Affine Inverse() const;
  /// The upright rectangle around a mapped one.
  Rect Bounds(const Rect& rect) const;

  bool operator==(const Affine&) const = default;
};

}  // namespace engine
