/*
 * Works out the launch speed from the range formula of a throw, distance = speed² × sin(2 × angle)
 * / gravity, and gives it to the body as a single impulse.
 */
#include "game/kit/throwing/rigidbody_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"

namespace Game::Rigidbody2DExtensions {

using namespace engine;

namespace {

// A level or an upright throw would need an endless speed.
constexpr float kFlattest = 1;
constexpr float kSteepest = 89;

}  // namespace

void JumpTo(Rigidbody& body, Vec2 target, float angle) {
  const Vec2 way = target - body.Position();
  const float reach = std::abs(way.x);
  const float radians = Radians(std::clamp(angle, kFlattest, kSteepest));
  const float slope = std::tan(radians);
  const float gravity = glm::length(Physics::kUsualGravity);
  // A level target at 45 degrees needs √(distance × gravity). A target 2 across and 3 below gives
  // 2 - 3 = -1, which is held at 0 to keep the root real.
  const float speed = std::sqrt(std::max(0.f, reach + way.y / slope) * gravity / std::sin(2 * radians));
  // Multiplying by the mass makes the change of speed the same for any body. It adds to the
  // velocity already there, so the aim holds for a body at rest.
  body.AddImpulse(Normalized({way.x, reach * slope}) * speed * body.Mass());
}

}  // namespace Game::Rigidbody2DExtensions
