#include "engine/content/data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/content/content_files.h"

namespace engine {

struct Data::Node {
  enum class Kind { Nothing, Text, List, Map };

  Kind kind = Kind::Nothing;
  int line = 0;
  std::shared_ptr<const std::string> file;
  std::string text;
  std::vector<Node> parts;  ///< a list's items, or a map's keys and values in turn
};

namespace {

using Kind = Data::Node::Kind;

/// Copies yaml-cpp's tree into ours, which is many times quicker to read and safe to share between threads.
class Converter {
 public:
  explicit Converter(const std::string& file) : _file(std::make_shared<std::string>(file)) {}

  Data::Node Convert(const YAML::Node& yaml, int depth = 0) {
    Data::Node node{.line = std::max(1, yaml.Mark().line + 1), .file = _file};
    // An alias can hold itself, or multiply without end.
    if (depth > kDeepest || ++_count > kMostNodes) throw ContentError(*_file, node.line, "nested or repeated too much");
    if (yaml.IsScalar()) {
      node.kind = Kind::Text;
      node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      node.kind = Kind::List;
      for (const YAML::Node& item : yaml) node.parts.push_back(Convert(item, depth + 1));
    } else if (yaml.IsMap()) {
      node.kind = Kind::Map;
      for (const auto& entry : yaml) AddEntry(node, Convert(entry.first, depth + 1), Convert(entry.second, depth + 1));
    }
    return node;
  }

 private:
  static constexpr int kDeepest = 100;
  static constexpr int kMostNodes = 500'000;

  void AddEntry(Data::Node& map, Data::Node key, Data::Node value) const {
    if (key.kind != Kind::Text) throw ContentError(*_file, key.line, "a key must be a text");
    for (size_t i = 0; i < map.parts.size(); i += 2) {
      if (map.parts[i].text == key.text) throw ContentError(*_file, key.line, "'" + key.text + "' is given twice");
    }
    if (value.kind == Kind::Nothing) value.line = key.line;
    map.parts.push_back(std::move(key));
    map.parts.push_back(std::move(value));
  }

  std::shared_ptr<const std::string> _file;
  int _count = 0;
};

}  // namespace

Data::Data(std::shared_ptr<const Node> node, std::shared_ptr<const DataScope> scope)
    : _node(std::move(node)), _scope(std::move(scope)) {}

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
  try {
    return {std::make_shared<Node>(Converter(fileName).Convert(YAML::Load(yaml))), nullptr};
  } catch (const YAML::Exception& error) {
    throw ContentError(fileName, error.mark.line + 1, error.msg);
  }
}

Data Data::ReadFile(const std::filesystem::path& file) { return Parse(ReadWholeFile(file), file.string()); }

Data::operator bool() const { return _node && _node->kind != Kind::Nothing; }
bool Data::IsText() const { return _node && _node->kind == Kind::Text; }
bool Data::IsList() const { return _node && _node->kind == Kind::List; }
bool Data::IsMap() const { return _node && _node->kind == Kind::Map; }

const std::string& Data::Text() const {
  if (!IsText()) Fail("expected a single value");
  return _node->text;
}

std::vector<Data> Data::Items() const {
  if (!*this) return {};
  if (!IsList()) Fail("expected a list");
  std::vector<Data> items;
  items.reserve(_node->parts.size());
  for (const Node& item : _node->parts) items.push_back(Part(item));
  return items;
}

std::vector<Data> Data::OneOrMany() const { return IsText() || IsMap() ? std::vector{*this} : Items(); }

std::vector<Data::Entry> Data::Entries() const {
  if (!*this) return {};
  if (!IsMap()) Fail("expected a map");
  std::vector<Entry> entries;
  entries.reserve(_node->parts.size() / 2);
  for (size_t i = 0; i < _node->parts.size(); i += 2)
    entries.push_back({Part(_node->parts[i]), Part(_node->parts[i + 1])});
  return entries;
}

Data Data::operator[](std::string_view key) const {
  if (!*this) return {};
  if (!IsMap()) Fail("expected a map");
  for (size_t i = 0; i < _node->parts.size(); i += 2) {
    if (_node->parts[i].text == key) return Part(_node->parts[i + 1]);
  }
  return {};
}

Data Data::At(std::string_view key) const {
  Data value = (*this)[key];
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return value;
}

void Data::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key.Text()) != keys.end()) continue;
    key.Fail(fmt::format("unknown key '{}'; there are: {}", key.Text(), fmt::join(keys, ", ")));
  }
}

void Data::Fail(std::string_view problem) const {
  if (!_node) throw std::runtime_error(std::string(problem));
  throw ContentError(*_node->file, _node->line, problem);
}

Data Data::WithText(std::string_view text) const {
  Node node{.kind = Kind::Text, .line = _node->line, .file = _node->file, .text = std::string(text)};
  const Data changed(std::make_shared<Node>(std::move(node)), _scope);
  return changed.Part(*changed._node);
}

Data Data::InScope(std::shared_ptr<const DataScope> scope) const { return {_node, std::move(scope)}; }

Data Data::Part(const Node& node) const {
  const Data part({_node, &node}, _scope);
  return _scope && node.text.starts_with('$') ? _scope->Argument(part) : part;
}

}  // namespace engine
