/*
 * Turns the upper 32 bits of a seeded 64-bit generator into ranges, fractions and points.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/global.h"

namespace engine {

RandomSource::RandomSource(uint64_t seed) {
  // Stirred first, or seeds 1, 2, 3 would open with kindred draws.
  std::seed_seq stirred{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  _generator.seed(stirred);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span from the lowest to the highest int overflows an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  // Scales without a modulo: for 0 to 6, a draw of 0x80000000 gives 3.
  return static_cast<int>(min + static_cast<int64_t>((Next() * count) >> 32));
}

float RandomSource::Range(float min, float max) { return std::lerp(min, max, Value()); }

float RandomSource::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

Vec2 RandomSource::InsideUnitCircle() {
  // The square root spreads points evenly by area instead of crowding the centre.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.f, 360.f));
}

RandomSource RandomSource::Fork() { return RandomSource(_generator()); }

RandomSource& Random() { return Global<RandomSource>(); }

}  // namespace engine
