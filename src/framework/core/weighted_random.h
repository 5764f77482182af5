#pragma once

#include <span>
#include <vector>

/// Draws an index, each as likely as its weight. The weights must not all be zero.
namespace QEL::WeightedRandom {

/// Draws by weights; -1 when there are none.
int RandomW(std::span<const float> weights);

/// The running sums of the weights as shares of the whole, for drawing many times.
std::vector<float> CalcLookups(std::span<const float> weights);
/// Draws by such a table; -1 when it is empty.
int PrecalculatedRandomW(std::span<const float> lookups);
/// The first entry that is not below the needle, or else the last.
int BinarySearch(float needle, std::span<const float> lookups);

}  // namespace QEL::WeightedRandom
