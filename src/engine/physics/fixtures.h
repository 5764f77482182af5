#pragma once

#include <vector>

#include "engine/physics/convex.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

/// Gives a solver body the pieces as fixtures, and answers those. What is too small for the solver is left out.
std::vector<b2Fixture*> CreateFixtures(b2Body& body, const b2FixtureDef& material, const std::vector<Convex>& pieces);

}  // namespace engine
