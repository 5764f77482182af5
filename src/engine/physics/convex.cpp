/*
 * Does the plane geometry behind the colliders: builds, maps, measures and compares convex pieces,
 * splits outlines into them and cuts them at a height. A piece is a set of points with a radius
 * around them, so one point makes a circle and two make a capsule. Polygons run counterclockwise,
 * which the corner tests and signed areas rely on; Box, Mapped and ConvexPieces keep to that
 * order. Distances between pieces come from Box2D.
 */
#include "engine/physics/convex.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int kHalfCircleSides = 12;
constexpr float kLeastArea = 1e-7f;
constexpr float kTouchingDistance = 1e-4f;
constexpr float kLargestSoundValue = 1e6f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The corner of a polygon at one of its points.
struct Corner {
  Vec2 before, at, after;

  // The neighbours wrap around. Adding the size before subtracting 1 keeps the unsigned index from
  // underflowing: corner 0 of 4 has point 3 before it.
  Corner(const std::vector<Vec2>& polygon, size_t i)
      : before(polygon[(i + polygon.size() - 1) % polygon.size()]),
        at(polygon[i]),
        after(polygon[(i + 1) % polygon.size()]) {}

  /// Positive where the border turns left.
  float Turn() const { return Cross(at - before, after - at); }
  // Whether the triangle of a left-turning corner holds the point, border included. The corner's
  // own points are compared by value, so a repeat of one elsewhere in the outline does not count
  // either.
  bool Encloses(Vec2 p) const {
    if (p == before || p == at || p == after) return false;
    return Cross(at - before, p - before) >= 0 && Cross(after - at, p - at) >= 0 &&
           Cross(before - after, p - after) >= 0;
  }
};

/// The index of the first corner that passes the test, or the polygon's size.
template <class Test>
size_t FindCorner(const std::vector<Vec2>& polygon, Test test) {
  size_t i = 0;
  while (i < polygon.size() && !test(Corner(polygon, i))) ++i;
  return i;
}

void DropFlatCorners(std::vector<Vec2>& polygon) {
  const auto isFlat = [](const Corner& corner) { return std::abs(corner.Turn()) < kLeastArea; };
  // Each removal gives the neighbours new corners, so the search starts over. (1, 0) between (0,
  // 0) and (2, 0) is dropped, and an outline that is flat throughout shrinks to nothing.
  for (size_t i; (i = FindCorner(polygon, isFlat)) < polygon.size();) polygon.erase(polygon.begin() + i);
}

}  // namespace

Convex Convex::Box(Vec2 centre, Vec2 size) {
  const Rect box = Rect::Around(centre, glm::abs(size));
  return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Convex Convex::Capsule(Vec2 centre, Vec2 size) {
  const Vec2 half = glm::abs(size) / 2.f;
  const float radius = std::min(half.x, half.y);
  // A size of 0.5 by 1 gives a radius of 0.25 and a reach of (0, 0.25), so the two points lie 0.5
  // apart. Equal sides leave no reach, and the capsule becomes a circle.
  const Vec2 reach = half - radius;
  return reach == Vec2(0) ? Circle(centre, radius) : Convex{{centre - reach, centre + reach}, radius};
}

Convex Convex::Mapped(const Affine& map) const {
  Convex mapped = *this;
  for (Vec2& point : mapped.points) point = map * point;
  // A mirroring map turns the order of the points clockwise, and reversing them restores it.
  if (map.Determinant() < 0) std::ranges::reverse(mapped.points);
  if (points.size() == 1) {
    mapped.radius *= std::max(glm::length(map.x), glm::length(map.y));
  } else if (radius > 0) {
    // The radius grows as the map stretches the direction across the capsule. Under a scale of 3
    // by 2, an upright one gets three times the radius while its points move apart by a factor of
    // 2.
    const Vec2 along = Normalized(points[1] - points[0]);
    mapped.radius *= glm::length(map.Direction({-along.y, along.x}));
  }
  return mapped;
}

Rect Convex::Bounds() const {
  // A piece must have at least one point.
  Rect bounds{points[0], points[0]};
  for (const Vec2& point : points) bounds = bounds.Joined({point, point});
  return {bounds.min - radius, bounds.max + radius};
}

bool Convex::Overlaps(const Convex& other) const {
  // The proxies only point into these arrays, which must therefore outlive the distance call and
  // have room for every point.
  std::array<b2Vec2, kMostPoints> own, others;
  const auto describe = [](const Convex& convex, auto& corners, b2DistanceProxy& proxy) {
    std::ranges::transform(convex.points, corners.begin(), [](Vec2 point) { return b2Vec2(point.x, point.y); });
    proxy.Set(corners.data(), static_cast<int>(convex.points.size()), 0);
  };
  b2DistanceInput input{};
  describe(*this, own, input.proxyA);
  describe(other, others, input.proxyB);
  // The points of both pieces are already in the same space, so neither needs moving.
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // The distance was measured between the bare points and segments, so the radii come in here.
  // Circles of radius 0.5 with centres 1 apart touch.
  return output.distance <= radius + other.radius + kTouchingDistance;
}

std::vector<Vec2> Convex::Outline() const {
  if (radius <= 0) return points;
  // For a circle, both ends are the same point, and the two half circles close into a full one
  // whatever the heading.
  const float heading = AngleOf(points.back() - points.front());
  std::vector<Vec2> outline;
  // With a heading of 0, the first arc runs from -90 to 90 degrees around the last point and the
  // second from 90 to 270 around the first: 26 points in counterclockwise order.
  for (const auto& [centre, start] : {std::pair(points.back(), heading - 90), {points.front(), heading + 90}}) {
    for (int i = 0; i <= kHalfCircleSides; ++i) {
      outline.push_back(centre + Rotated({radius, 0}, start + 180.f * static_cast<float>(i) / kHalfCircleSides));
    }
  }
  return outline;
}

// Sums signed triangles that fan out from the first point, so a clockwise polygon has a negative
// area. A box of 2 by 1 gives two triangles of area 1 each. Measuring from that point rather than
// the origin keeps precision far out in the world.
AreaMeasure AreaMeasure::Of(std::span<const Vec2> polygon) {
  float area = 0;
  float inertia = 0;
  Vec2 moment{0};
  for (size_t i = 2; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i - 1] - polygon[0];
    const Vec2 b = polygon[i] - polygon[0];
    const float triangle = Cross(a, b) / 2;
    area += triangle;
    moment += triangle * (a + b) / 3.f;
    inertia += triangle * (glm::dot(a, a) + glm::dot(a, b) + glm::dot(b, b)) / 6;
  }
  // Written so that NaN is caught along with an area too small to divide by.
  if (!(std::abs(area) >= kLeastArea)) return {};
  const Vec2 centre = moment / area;
  // The sum was taken about the first point, and the subtraction moves the inertia to the centre.
  return {area, polygon[0] + centre, inertia - area * glm::dot(centre, centre)};
}

void AreaMeasure::Add(const AreaMeasure& other, float weight) {
  const float added = other.area * weight;
  if (added <= 0) return;
  const Vec2 apart = other.centre - centre;
  // Adding an area of 1 to one of 3, with centres 4 apart, gives a share of 0.25: the centre moves
  // by 1 and the inertia gains 3 * 0.25 * 16 = 12. The old area is needed for this, so it is
  // updated last.
  const float share = added / (area + added);
  inertia += other.inertia * weight + area * share * glm::dot(apart, apart);
  centre += apart * share;
  area += added;
}

std::vector<Convex> ConvexPieces(std::vector<Vec2> polygon) {
  if (AreaMeasure::Of(polygon).area < 0) std::ranges::reverse(polygon);
  const auto isDent = [](const Corner& corner) { return corner.Turn() < 0; };
  const auto isEar = [&](const Corner& corner) {
    return !isDent(corner) && std::ranges::none_of(polygon, [&](Vec2 point) { return corner.Encloses(point); });
  };

  // Corners that stick out are clipped off until what is left is convex.
  std::vector<Convex> pieces;
  for (DropFlatCorners(polygon); polygon.size() >= 3; DropFlatCorners(polygon)) {
    // A convex outline with too many points for one piece is clipped as well, until the rest fits.
    if (polygon.size() <= Convex::kMostPoints && FindCorner(polygon, isDent) == polygon.size()) {
      pieces.push_back({polygon});
      break;
    }
    const size_t ear = FindCorner(polygon, isEar);
    // The pieces clipped so far are discarded too, so a caller gets the whole outline or nothing.
    if (ear == polygon.size()) return {};  // the border crosses itself
    const Corner corner(polygon, ear);
    pieces.push_back({{corner.before, corner.at, corner.after}});
    polygon.erase(polygon.begin() + ear);
  }
  return pieces;
}

std::vector<Vec2> PartBelow(std::span<const Vec2> polygon, float height) {
  std::vector<Vec2> part;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    if (from.y <= height) part.push_back(from);
    // Where a side crosses the level, the crossing point is added: from y 0 to y 4 at a height of
    // 1, it lies a quarter of the way along. Points exactly on the level count as below.
    if ((from.y <= height) != (to.y <= height)) part.push_back(Lerp(from, to, InverseLerp(from.y, to.y, height)));
  }
  return part;
}

// NaN and infinity fail the comparison and so are not sound.
bool IsSound(float value) { return std::abs(value) < kLargestSoundValue; }

}  // namespace engine
