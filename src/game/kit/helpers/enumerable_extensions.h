#pragma once

#include <concepts>
#include <ranges>
#include <vector>

#include "engine/core/random.h"

namespace Game::EnumerableExtensions {

/// Calls the action with each element, and with its index too if it takes one.
template <class Items, class Function>
void ForEach(Items&& items, Function action) {
  for (int index = 0; auto&& item : items) {
    if constexpr (std::invocable<Function&, decltype(item), int>) {
      action(item, index++);
    } else {
      action(item);
    }
  }
}

/// The elements in a fresh random order.
template <class Items>
[[nodiscard]] auto Randomize(const Items& items) {
  std::vector<std::ranges::range_value_t<Items>> shuffled(std::begin(items), std::end(items));
  engine::Random().Shuffle(shuffled);
  return shuffled;
}

/// Any element, or an empty value when there is none.
template <class Items>
auto GetRandomElement(const Items& items) {
  return std::empty(items) ? std::ranges::range_value_t<Items>{} : engine::Random().Pick(items);
}

}  // namespace Game::EnumerableExtensions
