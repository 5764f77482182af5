/*
 * Converts event fields between text and typed values. Parsing splits the message at semicolons
 * and each piece at colons, drops empty pieces at both levels and keeps the order of the fields.
 * ToText joins them again with the same two separators.
 */
#include "framework/analytics/analytics_fields.h"

#include <charconv>

#include "engine/core/strings.h"

namespace QEL {
namespace {

constexpr char kFieldSeparator = ';';
constexpr char kValueSeparator = ':';

std::vector<std::string_view> NonEmptyPieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces = engine::Split(text, separator);
  std::erase(pieces, std::string_view());
  return pieces;
}

template <class Number>
AnalyticsValue NumberOrText(std::string_view text) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text: 1.2.3 stops after 1.2, and an int too large to hold
  // reports an error, so both stay text.
  if (error == std::errc() && end == text.data() + text.size()) return number;
  return std::string(text);
}

AnalyticsValue ParseValue(std::string_view text) {
  // A sign or an exponent keeps the value as text, so -5 does not become a number here.
  if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::string(text);
  return text.find('.') == std::string_view::npos ? NumberOrText<int>(text) : NumberOrText<float>(text);
}

}  // namespace

AnalyticsFields ParseAnalyticsFields(std::string_view message) {
  AnalyticsFields fields;
  for (const std::string_view piece : NonEmptyPieces(message, kFieldSeparator)) {
    const std::vector<std::string_view> parts = NonEmptyPieces(piece, kValueSeparator);
    if (parts.empty()) continue;
    AnalyticsField field{kDefaultAnalyticsField, std::string(parts[0])};
    if (parts.size() > 1) field = {std::string(parts[0]), ParseValue(engine::Trimmed(parts[1]))};
    // Pieces without a name share the name message, so the text a;b throws as well.
    if (std::ranges::count(fields, field.name, &AnalyticsField::name) > 0) {
      throw std::invalid_argument(fmt::format("the field '{}' occurs twice", field.name));
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

std::string ToText(const AnalyticsValue& value) {
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

std::string ToText(const AnalyticsFields& fields) {
  std::string text;
  for (const AnalyticsField& field : fields) {
    if (!text.empty()) text += kFieldSeparator;
    text += field.name + kValueSeparator + ToText(field.value);
  }
  return text;
}

}  // namespace QEL
