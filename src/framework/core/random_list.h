#pragma once

#include <cstdlib>
#include <vector>

#include "engine/core/random.h"

namespace QEL::Utility {

/// A list that hands out its elements round and round in a shuffled order.
template <class T>
class RandomList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  explicit RandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

  /// The next element, or `T{}` when there is none. It shuffles anew once the length has changed by two or more.
  T Get() {
    if (this->empty()) return T{};
    const int count = static_cast<int>(this->size());
    if (std::abs(count - _lastShuffled) > 1) {
      engine::Random().Shuffle(*this);
      _lastShuffled = count;
      _index = 0;
    }
    _index = (_index + 1) % count;
    return (*this)[_index];
  }

  /// Makes the next `Get` shuffle.
  void ForceShuffle() { _lastShuffled = kShuffleIsDue; }
  /// The position of the element that was handed out last.
  int Index() const { return _index; }

 private:
  static constexpr int kShuffleIsDue = -3;

  int _lastShuffled = kShuffleIsDue;
  int _index = 0;
};

}  // namespace QEL::Utility
