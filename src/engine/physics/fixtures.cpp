/*
 * Turns convex pieces into Box2D fixtures on one body. CreateFixtures feeds the pieces to a
 * FixtureMaker, which picks edges, circles or polygons by a piece's point count and radius and
 * drops shapes that are too small. The fixtures are gathered in the order they are made, and a
 * piece may yield several or none.
 */
#include "engine/physics/fixtures.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

/// Nothing shorter or thinner than the solver's own tolerance is given to it.
constexpr float kLeastLength = b2_linearSlop;

b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }

class FixtureMaker {
 public:
  FixtureMaker(b2Body& body, const b2FixtureDef& material) : _body(body), _definition(material) {}

  // A capsule becomes up to three fixtures: a circle at either end and a rectangle between them. A
  // circle piece has a single point, so `from` equals `to` and it ends after the first circle.
  void Add(const Convex& piece) {
    if (piece.points.size() > 2) return AddPolygon(piece.points);
    const Vec2 from = piece.points.front();
    const Vec2 to = piece.points.back();
    if (piece.radius == 0) return AddEdge(from, to);
    AddCircle(from, piece.radius);
    if (glm::distance(from, to) < kLeastLength) return;
    const Vec2 side = Rotated(Normalized(to - from), 90) * piece.radius;
    AddCircle(to, piece.radius);
    AddPolygon({from - side, to - side, to + side, from + side});
  }

  const std::vector<b2Fixture*>& Made() const { return _made; }

 private:
  void AddCircle(Vec2 centre, float radius) {
    if (radius < kLeastLength) return;
    b2CircleShape circle;
    circle.m_p = ToSolver(centre);
    circle.m_radius = radius;
    Create(circle);
  }

  void AddEdge(Vec2 from, Vec2 to) {
    if (glm::distance(from, to) < kLeastLength) return;
    b2EdgeShape edge;
    edge.SetTwoSided(ToSolver(from), ToSolver(to));
    Create(edge);
  }

  // The shape is filled in directly, since its own `Set` aborts the program on a sliver.
  void AddPolygon(std::vector<Vec2> points) {
    const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kLeastLength; };
    // Neighbours that coincide would leave an edge with no usable direction for its normal.
    // `unique` does not compare the last point with the first, so the loop below closes the ring.
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    while (points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
    const AreaMeasure measure = AreaMeasure::Of(points);
    if (measure.area < kLeastLength * kLeastLength) return;

    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(points.size());
    polygon.m_centroid = ToSolver(measure.centre);
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec2 along = Normalized(points[(i + 1) % points.size()] - points[i]);
      polygon.m_vertices[i] = ToSolver(points[i]);
      // The points run anticlockwise, so a quarter turn clockwise faces outwards: a bottom edge
      // along (1, 0) gets (0, -1).
      polygon.m_normals[i] = {along.y, -along.x};
    }
    Create(polygon);
  }

  void Create(const b2Shape& shape) {
    _definition.shape = &shape;
    // Box2D clones the shape here, so the callers may build theirs on the stack.
    _made.push_back(_body.CreateFixture(&_definition));
  }

  b2Body& _body;
  b2FixtureDef _definition;
  std::vector<b2Fixture*> _made;
};

}  // namespace

std::vector<b2Fixture*> CreateFixtures(b2Body& body, const b2FixtureDef& material, const std::vector<Convex>& pieces) {
  FixtureMaker maker(body, material);
  for (const Convex& piece : pieces) maker.Add(piece);
  return maker.Made();
}

}  // namespace engine
