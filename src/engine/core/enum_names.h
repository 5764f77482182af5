#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/strings.h"

// The names of an `enum class`'s members with values from -1 to 63, taken from the compiler, so that no table of names
// can fall out of step with its enumeration.

namespace engine {
namespace detail {

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorCount = 65;

template <auto Value>
consteval std::string_view EnumeratorName() {
  // The signature ends in "Value = Kind::Name]" for a member, and in "Value = (Kind)7]" for any other number.
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(0, text.find_last_of(";]"));
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumeratorNames = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{EnumeratorName<static_cast<E>(I + kLowestEnumerator)>()...};
}(std::make_integer_sequence<int, kEnumeratorCount>());

}  // namespace detail

/// The member's name; for a value that is no member, its number.
template <class E>
std::string EnumName(E value) {
  const int index = static_cast<int>(value) - detail::kLowestEnumerator;
  const bool named = index >= 0 && index < detail::kEnumeratorCount && !detail::kEnumeratorNames<E>[index].empty();
  return named ? std::string(detail::kEnumeratorNames<E>[index]) : std::to_string(static_cast<int>(value));
}

/// Every member, by rising value.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int i = 0; i < detail::kEnumeratorCount; ++i) {
    if (!detail::kEnumeratorNames<E>[i].empty()) values.push_back(static_cast<E>(i + detail::kLowestEnumerator));
  }
  return values;
}

/// The member of that name, in any case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (int i = 0; i < detail::kEnumeratorCount && !name.empty(); ++i) {
    if (EqualsIgnoreCase(detail::kEnumeratorNames<E>[i], name)) return static_cast<E>(i + detail::kLowestEnumerator);
  }
  return std::nullopt;
}

}  // namespace engine
