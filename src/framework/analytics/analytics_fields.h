#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace QEL {

using AnalyticsValue = std::variant<std::string, int, float, double>;

struct AnalyticsField {
  std::string name;
  AnalyticsValue value;

  bool operator==(const AnalyticsField&) const = default;
};

/// The fields of an event, in the order they were given.
using AnalyticsFields = std::vector<AnalyticsField>;

/// The name of a field that was given none.
inline constexpr char kDefaultAnalyticsField[] = "message";

/// Reads "level:3;time:12.5;name:abc". Values of digits become numbers. Throws when a name occurs twice.
AnalyticsFields ParseAnalyticsFields(std::string_view message);

std::string ToText(const AnalyticsValue& value);
/// The form that `ParseAnalyticsFields` reads.
std::string ToText(const AnalyticsFields& fields);

}  // namespace QEL
