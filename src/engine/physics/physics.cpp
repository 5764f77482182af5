#include "engine/physics/physics.h"

#include <bitset>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr size_t kLayerCount = 32;

struct Rules {
  Vec2 gravity = Physics::kUsualGravity;
  std::array<std::bitset<kLayerCount>, kLayerCount> ignored;
};

}  // namespace

Vec2 Physics::Gravity() { return Global<Rules>().gravity; }

void Physics::SetGravity(Vec2 gravity) {
  if (!IsSound(gravity)) throw std::invalid_argument("gravity must be a usable number");
  Global<Rules>().gravity = gravity;
}

void Physics::IgnoreLayers(int one, int other, bool ignore) {
  Global<Rules>().ignored.at(one).set(other, ignore);
  Global<Rules>().ignored.at(other).set(one, ignore);
  Global<PhysicsWorld>().Refilter();
}

bool Physics::AreLayersIgnored(int one, int other) { return Global<Rules>().ignored.at(one).test(other); }

void Physics::ResetRules() {
  Global<Rules>() = {};
  Global<PhysicsWorld>().Refilter();
}

std::vector<Ref<Collider>> Physics::Overlap(const Convex& shape, unsigned layers) {
  std::vector<Ref<Collider>> found;
  Global<PhysicsWorld>().Colliders().ForEach([&](Collider& collider) {
    if ((layers >> collider.GetObject().Layer() & 1) && collider.Overlaps(shape)) found.emplace_back(collider);
  });
  return found;
}

}  // namespace engine
