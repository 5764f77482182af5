#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace Game {

/// The whole numbers from `minValue` (at least 0) up to but without `maxValue`, in random order.
class RandomNumbers {
 public:
  explicit RandomNumbers(int maxValue, int minValue = 0) {
    for (int number = std::max(minValue, 0); number < maxValue; ++number) _list.push_back(number);
    engine::Random().Shuffle(_list);
  }

  int Count() const { return static_cast<int>(_list.size()); }
  /// The number at that place, or -1 if there is no such place.
  int operator[](int index) const { return index >= 0 && index < Count() ? _list[index] : -1; }

 private:
  std::vector<int> _list;
};

}  // namespace Game
