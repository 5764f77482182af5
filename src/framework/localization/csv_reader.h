#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace QEL::Localization::CSVReader {

/// A cell that reads as a number is one.
using Cell = std::variant<int, float, std::string>;
/// The cells of a line by their columns' names.
using Row = std::map<std::string, Cell>;

/// The rows under the first line, which names the columns. A line whose first field is empty is left out.
std::vector<Row> Read(std::string_view text);

}  // namespace QEL::Localization::CSVReader
