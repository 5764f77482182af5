/*
 * Turns weights into rising shares of their total and finds the first share that reaches a random
 * value.
 */
#include "framework/core/weighted_random.h"

#include <numeric>

#include "engine/core/random.h"

namespace QEL::WeightedRandom {

int RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

std::vector<float> CalcLookups(std::span<const float> weights) {
  std::vector<float> lookups(weights.size());
  std::partial_sum(weights.begin(), weights.end(), lookups.begin());
  const float total = lookups.empty() ? 0 : lookups.back();
  // Weights 1 and 3 have sums 1 and 4, so shares 0.25 and 1; a draw of 0.6 gives index 1.
  for (float& sum : lookups) sum /= total;
  return lookups;
}

int PrecalculatedRandomW(std::span<const float> lookups) {
  return lookups.empty() ? -1 : BinarySearch(engine::Random().Value(), lookups);
}

int BinarySearch(float needle, std::span<const float> lookups) {
  if (lookups.empty()) return 0;
  // Leaving the last entry out of the search makes it the answer for larger needles.
  return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
}

}  // namespace QEL::WeightedRandom
