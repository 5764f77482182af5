/*
 * Keeps the simulation-wide rules, gravity and the layers that ignore each other, and answers
 * overlap queries. Rule changes are stored first and then passed to the PhysicsWorld, which
 * refilters what already touches. Layer names are looked up in a content record.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include <bitset>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/global.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr size_t kLayerCount = 32;

struct Rules {
  Vec2 gravity = Physics::kUsualGravity;
  // Kept symmetric: IgnoreLayers writes both rows, so AreLayersIgnored needs to read just one.
  std::array<std::bitset<kLayerCount>, kLayerCount> ignored;
};

/// The names that content gives to layers: `layers: {Riders: 8}`.
struct LayerNames {
  std::map<std::string, int, std::less<>> layers;

  void Describe(Fields& fields) { fields.Required("layers", layers); }
};

struct NamedLayers {
  std::map<std::string, int, std::less<>> layers;

  NamedLayers() {
    // Without the record the map stays empty, so FindLayer answers none for any name.
    if (const auto record = Resources::Find<LayerNames>("PhysicsLayers")) layers = record->layers;
  }
};

}  // namespace

std::optional<int> Physics::FindLayer(std::string_view name) {
  const auto& layers = Global<NamedLayers>().layers;
  const auto found = layers.find(name);
  // A name whose number lies outside 0 to 31 counts as unknown, because it could not index the
  // rules.
  if (found == layers.end() || found->second < 0 || found->second >= static_cast<int>(kLayerCount)) return std::nullopt;
  return found->second;
}

int Physics::LayerNamed(std::string_view name) {
  if (const auto layer = FindLayer(name)) return *layer;
  throw std::runtime_error(fmt::format("there is no physics layer '{}' from 0 to 31 in PhysicsLayers", name));
}

Vec2 Physics::Gravity() { return Global<Rules>().gravity; }

void Physics::SetGravity(Vec2 gravity) {
  if (!IsSound(gravity)) throw std::invalid_argument("gravity must be a usable number");
  Global<Rules>().gravity = gravity;
}

void Physics::IgnoreLayers(int one, int other, bool ignore) {
  auto& ignored = Global<Rules>().ignored;
  // Returning early spares a refilter when nothing changes. `at` and `test` throw on a layer
  // outside 0 to 31, before anything is written.
  if (ignored.at(one).test(other) == ignore && ignored.at(other).test(one) == ignore) return;
  ignored.at(one).set(other, ignore);
  ignored.at(other).set(one, ignore);
  Global<PhysicsWorld>().RefilterLayers(one, other);
}

bool Physics::AreLayersIgnored(int one, int other) { return Global<Rules>().ignored.at(one).test(other); }

void Physics::ResetRules() {
  Global<Rules>() = {};
  Global<PhysicsWorld>().Refilter();
}

std::vector<Ref<Collider>> Physics::Overlap(const Convex& shape, unsigned layers) {
  std::vector<Ref<Collider>> found;
  Global<PhysicsWorld>().Colliders().ForEach([&](Collider& collider) {
    // The shift binds tighter than `&`: for layer 8, a mask of 1u << 8 moves down to 1 and passes.
    if ((layers >> collider.GetObject().Layer() & 1) && collider.Overlaps(shape)) found.emplace_back(collider);
  });
  return found;
}

}  // namespace engine
