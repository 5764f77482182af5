/*
 * Turns CSV text into rows keyed by the names in the first line. Lines are cut first, then split
 * into fields, and each cell is tried as an int, then as a float, and else kept as text. A line
 * break inside quotes therefore still ends the row.
 */
#include "framework/localization/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/strings.h"

namespace QEL::Localization::CSVReader {

namespace {

/// Splits at each comma that has an even number of quotes after it.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  // In a,"b,c" the first comma has two quotes ahead and splits; the second has one and stays in
  // its field.
  auto quotesAhead = std::ranges::count(line, '"');
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAhead;
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    fields.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so 12px stays text; the last check turns away inf and nan,
  // which from_chars reads as floats.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

Cell ReadCell(std::string_view field) {
  while (field.starts_with('"')) field.remove_prefix(1);
  while (field.ends_with('"')) field.remove_suffix(1);
  std::string text(field);
  std::erase(text, '\\');

  if (int whole = 0; ReadNumber(engine::Trimmed(text), whole)) return whole;
  // Also takes whole numbers too large for an int, such as 3000000000.
  if (float real = 0; ReadNumber(engine::Trimmed(text), real)) return real;
  return text;
}

}  // namespace

std::vector<Row> Read(std::string_view text) {
  // A line end of two characters leaves a blank line between them, which is skipped like any other.
  std::string plain(text);
  std::ranges::replace(plain, '\r', '\n');
  const std::vector<std::string_view> lines = engine::Split(plain, '\n');

  std::vector<Row> rows;
  if (lines.empty()) return rows;
  const std::vector<std::string_view> names = SplitFields(lines.front());
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string_view> fields = SplitFields(lines[line]);
    if (fields.front().empty()) continue;
    Row& row = rows.emplace_back();
    // A short line leaves its last columns out of the row, and fields beyond the names are
    // dropped.
    for (size_t i = 0; i < std::min(names.size(), fields.size()); ++i) row[std::string(names[i])] = ReadCell(fields[i]);
  }
  return rows;
}

}  // namespace QEL::Localization::CSVReader
