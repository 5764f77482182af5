#pragma once

#include <fmt/core.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

// The helpers of `Utils` that choose from, shuffle, copy and print collections.

namespace QEL::Utils {

inline bool RandomBool() { return engine::Random().Value() > 0.5f; }

/// The member of that name, in any case; else the fall-back.
template <class E>
E ToEnum(std::string_view text, E fallback = E{}) {
  return engine::ParseEnum<E>(text).value_or(fallback);
}

template <class E>
E GetRandomEnum() {
  return engine::Random().Pick(engine::EnumValues<E>());
}

/// Adds the member's name to the set.
template <class E, class Less>
void Add(std::set<std::string, Less>& names, E value) {
  names.insert(engine::EnumName(value));
}

/// The first index, going round from a random one, whose element is accepted; that random one when none is.
/// Throws for an empty list.
template <class List, class Predicate>
int GetRandomIndex(const List& list, Predicate accepts) {
  const int count = static_cast<int>(std::size(list));
  if (count == 0) throw std::invalid_argument("Get Random Element from empty list");
  const int start = engine::Random().Range(0, count);
  for (int step = 0; step < count; ++step) {
    if (accepts(list[(start + step) % count])) return (start + step) % count;
  }
  return start;
}

/// The element at `GetRandomIndex`.
template <class List, class Predicate>
auto GetRandomElement(const List& list, Predicate accepts) {
  return list[GetRandomIndex(list, accepts)];
}

/// Any element. Throws for an empty list.
template <class List>
auto GetRandomElement(const List& list) {
  return GetRandomElement(list, [](const auto&) { return true; });
}

/// The first non-empty thing that the selector finds in a child, going round from a random one.
template <class Selector>
auto GetRandomElement(const engine::Object& parent, Selector select) {
  decltype(select(parent.Child(0))) found{};
  if (parent.ChildCount() > 0) {
    GetRandomIndex(parent.Children(), [&](const auto& child) { return static_cast<bool>(found = select(child)); });
  }
  return found;
}

template <class List>
void ShuffleThis(List& list) {
  engine::Random().Shuffle(list);
}

/// A shuffled copy.
template <class List>
[[nodiscard]] List Shuffle(List list) {
  ShuffleThis(list);
  return list;
}

template <class T>
[[nodiscard]] std::vector<T> CopyAndAddToEnd(std::vector<T> items, std::type_identity_t<T> last) {
  items.push_back(std::move(last));
  return items;
}

/// A copy without that element; a plain copy when the index lies outside.
template <class T>
[[nodiscard]] std::vector<T> CopyAndRemoveAt(std::vector<T> items, int index) {
  if (index >= 0 && index < std::ssize(items)) items.erase(items.begin() + index);
  return items;
}

/// A line for each element, with its index.
template <class Items>
std::string EnumerableToString(const Items& items) {
  std::string text;
  for (int index = 0; const auto& item : items) text += fmt::format("{}:\t{}\n", index++, item);
  return text;
}

/// The length, then a line for each element with its index or key.
template <class Items>
std::string ConvertToString(const Items& items) {
  std::string text = fmt::format("Length = {}\n", std::size(items));
  if constexpr (requires { typename Items::mapped_type; }) {
    for (const auto& [key, value] : items) text += fmt::format("{}:\t{}\n", key, value);
  } else {
    text += EnumerableToString(items);
  }
  return text;
}

}  // namespace QEL::Utils
