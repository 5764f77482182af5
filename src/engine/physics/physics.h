#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"

/// The rules of the whole simulation, and questions about what is where.
/// Queries see every collider that is switched on, triggers too, as it stands at that moment.
/// `layers` has a bit for each layer that counts: `1u << layer`.
namespace engine::Physics {

inline constexpr Vec2 kUsualGravity{0, -9.81f};

Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// Makes the colliders of two layers pass through each other without a report, or lets them meet again.
void IgnoreLayers(int one, int other, bool ignore = true);
bool AreLayersIgnored(int one, int other);
/// The number of a layer named in the record "PhysicsLayers", or none.
std::optional<int> FindLayer(std::string_view name);
/// The same, and throws when there is no such layer.
int LayerNamed(std::string_view name);

/// Goes back to the usual gravity, with no layers ignored.
void ResetRules();

/// The colliders that overlap a shape in the world, such as `Convex::Capsule(centre, size)`.
std::vector<Ref<Collider>> Overlap(const Convex& shape, unsigned layers = ~0u);
/// The colliders at a world point, the front-most first.
std::vector<Ref<Collider>> AllAt(Vec2 point, unsigned layers = ~0u);
/// The front-most collider at a world point, or none.
Ref<Collider> At(Vec2 point, unsigned layers = ~0u);

}  // namespace engine::Physics
