/*
 * Turns knots into a chain of straight stretches whose samples hold a place and the distance
 * walked to it, so that equal distances mean equal steps along the chain. The constructor adds
 * samples in walking order, and the lookups search them by distance. Both searches for the nearest
 * place project the point onto single stretches: one scans a range, the other walks outwards from
 * a start.
 */
#include "engine/tween/route.h"

#include <algorithm>

namespace engine {
namespace {

/// A curved stretch between two points is walked as so many straight ones.
constexpr int kCurveSteps = 16;

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only bend the way between them.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
  const Vec3 cube = 3.f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

// `at` throws on an empty list, so there is at least one sample for the other methods to lean on.
Route::Route(std::vector<Vec3> knots, PathType type, bool closed) : _samples{Sample{knots.at(0)}} {
  if (closed) knots.push_back(knots.front());
  for (size_t i = 0; i + 1 < knots.size(); ++i) {
    const Vec3 from = knots[i];
    const Vec3 to = knots[i + 1];
    // A closed route ends in a copy of its first knot, so the neighbour across the seam is the
    // last but one. An open end mirrors the stretch: from 10 to 14, the point before is 6.
    const Vec3 before = i > 0 ? knots[i - 1] : closed ? knots.end()[-2] : 2.f * from - to;
    const Vec3 after = i + 2 < knots.size() ? knots[i + 2] : closed ? knots[1] : 2.f * to - from;
    for (int step = 1; step < kCurveSteps && type == PathType::CatmullRom; ++step) {
      AddSample(CatmullRom(before, from, to, after, static_cast<float>(step) / kCurveSteps));
    }
    AddSample(to);
    _knots.push_back(Length());
  }
}

Vec3 Route::PlaceAt(float distance) const {
  // Raising the distance to 0 keeps the first sample from being the result, so `next[-1]` exists.
  const auto next = std::ranges::upper_bound(_samples, std::max(distance, 0.f), {}, &Sample::distance);
  if (next == _samples.end()) return _samples.back().place;
  return Lerp(next[-1].place, next->place, InverseLerp(next[-1].distance, next->distance, distance));
}

float Route::Nearest(Vec3 point, float from, float to) const {
  float nearest = 0;
  float leastGap = kInfinity;
  for (size_t i = 1; i < _samples.size(); ++i) {
    // Passes over stretches wholly outside the range and those without length. If none is left,
    // the result is 0.
    if (_samples[i].distance < from || _samples[i - 1].distance > to ||
        _samples[i - 1].distance == _samples[i].distance)
      continue;
    const float distance = NearestOn(i, point);
    const float gap = glm::distance(point, PlaceAt(distance));
    if (gap >= leastGap) continue;
    leastGap = gap;
    nearest = distance;
  }
  return nearest;
}

float Route::NearestFrom(Vec3 point, float start) const {
  const auto count = static_cast<std::ptrdiff_t>(_samples.size());
  if (count < 2) return 0;
  const auto gapOn = [&](std::ptrdiff_t index) {
    return glm::distance(point, PlaceAt(NearestOn(static_cast<size_t>(index), point)));
  };
  const auto after = std::ranges::upper_bound(_samples, std::clamp(start, 0.f, Length()), {}, &Sample::distance);
  // A stretch goes by the index of its end sample, so indices start at 1. At the full length the
  // search runs off the end and is brought back to the last stretch.
  const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(after - _samples.begin(), 1, count - 1);
  std::ptrdiff_t best = first;
  float leastGap = gapOn(first);
  for (const std::ptrdiff_t way : {-1, 1}) {
    float gap = gapOn(first);
    for (std::ptrdiff_t index = first + way; index >= 1 && index < count; index += way) {
      const float next = gapOn(index);
      // Stops once the gap grows: after gaps of 5, 3, 2 and 4 the stretch with 2 is kept, and a
      // nearer one farther on is not looked at.
      if (next > gap) break;
      gap = next;
      if (gap < leastGap) {
        leastGap = gap;
        best = index;
      }
    }
  }
  return NearestOn(static_cast<size_t>(best), point);
}

float Route::NearestOn(size_t index, Vec3 point) const {
  const Sample& a = _samples[index - 1];
  const Sample& b = _samples[index];
  if (a.distance == b.distance) return a.distance;
  // Projects the point onto the stretch. If that runs from x = 0 at distance 20 to x = 10 at 30, x
  // = 4 gives 24, and x = 12 is clamped to 30.
  const float along = glm::dot(point - a.place, b.place - a.place) / (b.distance - a.distance);
  return std::clamp(a.distance + along, a.distance, b.distance);
}

void Route::AddSample(Vec3 place) {
  _samples.push_back({place, Length() + glm::distance(_samples.back().place, place)});
}

}  // namespace engine
