#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// Uniform draws that are the same for the same seed on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0);

  /// From `min` up to but without `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();
  /// A source of its own for looks alone (particles), so that what it draws does not disturb the rules' draws.
  RandomSource Fork();

  /// One of the items. Throws when there is none.
  template <class Items>
  auto Pick(const Items& items) {
    if (std::empty(items)) throw std::out_of_range("there is nothing to pick from");
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int left = static_cast<int>(std::size(items)); left > 1; --left)
      std::swap(items[left - 1], items[Range(0, left)]);
  }

 private:
  uint32_t Next() { return static_cast<uint32_t>(_generator() >> 32); }

  // Small enough for every particle system to own one; only the good upper half of its state is used.
  std::linear_congruential_engine<uint64_t, 6364136223846793005U, 1442695040888963407U, 0> _generator;
};

/// The app's one random source, seeded by `--seed`.
RandomSource& Random();

}  // namespace engine
