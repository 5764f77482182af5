/*
 * Turns JSON, XML or comma-separated content into a list of key and text pairs, and looks texts up
 * in it. TryParse picks the parser by format. Content that is malformed throws, while well-formed
 * XML or comma-separated content that lacks the expected root or language column gives none.
 */
#include "framework/localization/localization_text.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/engine.h"
#include "framework/core/debug.h"
#include "framework/localization/csv_reader.h"

namespace QEL::Localization {

using namespace engine;

namespace {

// An object without "data" is a valid, empty table. Data that is no array, or an entry that is no
// object, throws. A missing field becomes an empty string: an entry with only the key "ok" gets an
// empty text.
LocalizationText ParseJson(std::string_view content) {
  const auto root = nlohmann::json::parse(content);
  if (!root.is_object()) throw std::runtime_error("a text table is an object");
  LocalizationText table;
  if (!root.contains("data")) return table;
  for (const auto& entry : root["data"].get_ref<const nlohmann::json::array_t&>()) {
    table.data.push_back({entry.value("key", ""), entry.value("text", "")});
  }
  return table;
}

// Only a missing root gives none. Without a "data" node the loop has nothing to visit and the
// table is empty, and a missing attribute reads as an empty string.
std::optional<LocalizationText> ParseXml(std::string_view content) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(content.data(), content.size()); !result) {
    throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
  }
  const pugi::xml_node root = document.child("LocalizationText");
  if (!root) return std::nullopt;
  LocalizationText table;
  for (const pugi::xml_node entry : root.child("data").children("String")) {
    table.data.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
  }
  return table;
}

// Formats the cell whatever type the reader gave it, and trims the result.
std::string CellText(const CSVReader::Row& row, const std::string& column) {
  const auto cell = row.find(column);
  if (cell == row.end()) throw std::out_of_range("a row has no column " + column);
  return std::string(Trimmed(std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second)));
}

std::optional<LocalizationText> ParseCsv(std::string_view content, const std::string& languageKey) {
  const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
  if (rows.empty()) throw std::out_of_range("the table has no rows");
  // The first row decides whether the language has a column. A later row that lacks it makes
  // CellText throw, which gives up the whole table.
  if (!rows.front().contains(languageKey)) return std::nullopt;
  LocalizationText table;
  for (const CSVReader::Row& row : rows) table.data.push_back({CellText(row, "Keys"), CellText(row, languageKey)});
  return table;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           const std::string& languageKey) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return ParseJson(content);
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return ParseXml(content);
    // The only format that uses the language key.
    case TextFormat::Obsolete:
      return ParseCsv(content, languageKey);
    case TextFormat::none:
      break;
  }
  return std::nullopt;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  // A linear search, so of two equal keys the first wins. A text that is present but empty is
  // returned as it is, not replaced by the default.
  if (const auto found = std::ranges::find(data, key, &LocalTextData::key); found != data.end()) return found->text;
  if (!defVal.empty()) return std::string(defVal);
  Debug::Error(QELDebug::Localization, "Text with key '{}'  does not exist .", key);
  return std::string(empty);
}

}  // namespace QEL::Localization
