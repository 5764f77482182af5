#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

/// Sorts by a key, and keeps items of equal keys in their order.
/// (The standard one does not compile without a warning with clang 19 and libstdc++ 12.)
template <class T, class KeyOf>
void StableSort(std::vector<T>& items, KeyOf keyOf) {
  if (std::ranges::is_sorted(items, {}, keyOf)) return;
  std::vector<std::pair<std::decay_t<std::invoke_result_t<KeyOf, const T&>>, size_t>> keys;
  keys.reserve(items.size());
  for (const T& item : items) keys.emplace_back(std::invoke(keyOf, item), keys.size());
  std::ranges::sort(keys);

  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const auto& [key, index] : keys) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}

}  // namespace engine
