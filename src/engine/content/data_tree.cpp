#include <cstdint>

#include "engine/content/data_node.h"
#include "engine/storage/sha256.h"

// A tree is a header, then each node in turn: its kind, its line, and then either its text or the number of its parts
// and the parts themselves. Numbers are unsigned LEB128.

namespace engine {
namespace {

using Node = Data::Node;
using Kind = Node::Kind;

constexpr std::string_view kHeader = "parsed data 1\n";
/// Far deeper than any file that people write. A deeper one is parsed from its YAML.
constexpr int kDeepest = 128;

void PutNumber(std::string& out, uint64_t number) {
  do {
    const auto low = static_cast<char>(number & 0x7f);
    number >>= 7;
    out.push_back(static_cast<char>(low | (number ? 0x80 : 0)));
  } while (number);
}

void Put(std::string& out, const Node& node) {
  out.push_back(static_cast<char>(node.kind));
  PutNumber(out, static_cast<uint64_t>(std::max(0, node.line)));
  if (node.kind == Kind::Text) {
    PutNumber(out, node.text.size());
    out += node.text;
  } else if (node.kind != Kind::Nothing) {
    PutNumber(out, node.parts.size());
    for (const Node& part : node.parts) Put(out, part);
  }
}

/// Reads nodes back, and answers false at the first thing out of place.
class TreeReader {
 public:
  TreeReader(std::string_view bytes, std::shared_ptr<const std::string> file) : _rest(bytes), _file(std::move(file)) {}

  bool Read(Node& node, int depth = 0) {
    uint64_t line = 0;
    if (depth > kDeepest || _rest.empty() || static_cast<unsigned char>(_rest[0]) > static_cast<int>(Kind::Map))
      return false;
    node.kind = static_cast<Kind>(_rest[0]);
    _rest.remove_prefix(1);
    if (!Number(line) || line > INT32_MAX) return false;
    node.line = static_cast<int>(line);
    node.file = _file;
    if (node.kind == Kind::Nothing) return true;
    uint64_t count = 0;
    if (!Number(count) || count > _rest.size()) return false;  // each part takes a byte at least
    if (node.kind == Kind::Text) {
      node.text = _rest.substr(0, count);
      _rest.remove_prefix(count);
      return true;
    }
    if (node.kind == Kind::Map && count % 2 != 0) return false;
    node.parts.resize(count);
    for (Node& part : node.parts) {
      if (!Read(part, depth + 1)) return false;
    }
    return true;
  }

  /// Passes over a node as `Read` would, without making it.
  bool Skip(int depth = 0) {
    uint64_t line = 0;
    uint64_t count = 0;
    if (depth > kDeepest || _rest.empty() || static_cast<unsigned char>(_rest[0]) > static_cast<int>(Kind::Map))
      return false;
    const auto kind = static_cast<Kind>(_rest[0]);
    _rest.remove_prefix(1);
    if (!Number(line) || line > INT32_MAX) return false;
    if (kind == Kind::Nothing) return true;
    if (!Number(count) || count > _rest.size()) return false;
    if (kind == Kind::Text) {
      _rest.remove_prefix(count);
      return true;
    }
    if (kind == Kind::Map && count % 2 != 0) return false;
    for (uint64_t part = 0; part < count; ++part) {
      if (!Skip(depth + 1)) return false;
    }
    return true;
  }

  /// Reads the start of a map: answers the number of its keys and values.
  std::optional<uint64_t> MapStart() {
    uint64_t line = 0;
    uint64_t count = 0;
    if (_rest.empty() || _rest[0] != static_cast<char>(Kind::Map)) return std::nullopt;
    _rest.remove_prefix(1);
    if (!Number(line) || !Number(count) || count % 2 != 0) return std::nullopt;
    return count;
  }

  bool IsAtEnd() const { return _rest.empty(); }
  std::string_view Rest() const { return _rest; }

 private:
  bool Number(uint64_t& number) {
    number = 0;
    for (int shift = 0; shift < 64 && !_rest.empty(); shift += 7) {
      const auto byte = static_cast<unsigned char>(_rest[0]);
      _rest.remove_prefix(1);
      number |= static_cast<uint64_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return true;
    }
    return false;
  }

  std::string_view _rest;
  std::shared_ptr<const std::string> _file;
};

/// The nodes of a tree made from this text; none if it was made from another.
std::optional<std::string_view> NodesOf(std::string_view tree, std::string_view text) {
  const size_t digestEnd = kHeader.size() + 64;
  if (!tree.starts_with(kHeader) || tree.size() < digestEnd || tree.substr(kHeader.size(), 64) != Sha256(text))
    return std::nullopt;
  return tree.substr(digestEnd);
}

}  // namespace

std::string Data::ToTree(std::string_view text) const {
  std::string tree(kHeader);
  tree += Sha256(text);
  if (_node) Put(tree, *_node);
  return tree;
}

std::optional<Data> Data::FromTree(std::string_view tree, std::string_view text, const std::string& fileName) {
  const std::optional<std::string_view> nodes = NodesOf(tree, text);
  if (!nodes) return std::nullopt;
  auto root = std::make_shared<Node>();
  TreeReader reader(*nodes, std::make_shared<std::string>(fileName));
  if (!reader.Read(*root) || !reader.IsAtEnd()) return std::nullopt;
  return Data(std::move(root), nullptr);
}

std::optional<std::vector<Data::UnreadEntry>> Data::FromTreeByEntries(const std::shared_ptr<const std::string>& tree,
                                                                      std::string_view text,
                                                                      const std::string& fileName) {
  const std::optional<std::string_view> nodes = NodesOf(*tree, text);
  if (!nodes) return std::nullopt;
  const auto file = std::make_shared<const std::string>(fileName);
  TreeReader reader(*nodes, file);
  const std::optional<uint64_t> count = reader.MapStart();
  if (!count) return std::nullopt;
  std::vector<UnreadEntry> entries;
  for (uint64_t i = 0; i < *count; i += 2) {
    auto key = std::make_shared<Node>();
    if (!reader.Read(*key) || key->kind != Kind::Text) return std::nullopt;
    const std::string_view value = reader.Rest();
    if (!reader.Skip()) return std::nullopt;
    // The value was passed over whole, so it reads back whole.
    entries.push_back({Data(std::move(key), nullptr), [tree, file, value] {
                         auto node = std::make_shared<Node>();
                         TreeReader(value, file).Read(*node);
                         return Data(std::move(node), nullptr);
                       }});
  }
  if (!reader.IsAtEnd()) return std::nullopt;
  return entries;
}

}  // namespace engine
