#pragma once

#include <vector>

#include "engine/core/random.h"

namespace Game {

/// Draws at random so that everything comes once before anything comes again.
template <class T>
class Bag {
 public:
  /// One of those left in the bag, which is first refilled if it is empty. With nothing to fill it, an empty `T`.
  T Draw(const std::vector<T>& all) {
    if (_left.empty()) _left = all;
    if (_left.empty()) return {};
    const auto drawn = _left.begin() + engine::Random().Range(0, static_cast<int>(_left.size()));
    T item = std::move(*drawn);
    _left.erase(drawn);
    return item;
  }

 private:
  std::vector<T> _left;
};

}  // namespace Game
