/*
 * Parses YAML into a tree of nodes and reads it through light handles. `TreeBuilder` takes the
 * parser's events, keeps the lists and maps still open on a stack, and places each finished node
 * in the innermost one. A `Data` shares ownership of the whole tree and points at one node.
 * Children are handed out through `Part`, where a scope may put an argument in place of a "$"
 * text.
 */
#include "engine/content/data.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/content/content_files.h"
#include "engine/content/data_node.h"

namespace engine {

namespace {

using Kind = Data::Node::Kind;

/// Builds our tree straight from the parser's events. yaml-cpp's own tree is slow to make and to read, and is not safe
/// to share between threads.
class TreeBuilder final : public YAML::EventHandler {
 public:
  TreeBuilder(const std::string& file, int firstLine)
      : _file(std::make_shared<std::string>(file)), _firstLine(firstLine) {
    // A text without any value raises no node event, so this empty node remains as the root.
    _root = {.line = firstLine, .file = _file};
  }

  Data::Node TakeRoot() { return std::move(_root); }

 private:
  /// Aliases can multiply a small file without end.
  static constexpr size_t kMostNodes = 500'000;

  // A node whose end has not come yet. `countBefore` is the number of nodes counted before it, so
  // that its full size is known when it ends.
  struct Unfinished {
    Data::Node node;
    YAML::anchor_t anchor;
    size_t countBefore;
  };
  // A finished node and its size with all that is below it, so that an alias is charged without
  // walking the copy.
  struct Anchored {
    Data::Node node;
    size_t count;
  };

  using Mark = const YAML::Mark&;
  using Tag = const std::string&;

  void OnDocumentStart(Mark) override {}
  void OnDocumentEnd() override {}
  void OnNull(Mark mark, YAML::anchor_t anchor) override { Finish(Begin(Kind::Nothing, mark, anchor)); }
  void OnScalar(Mark mark, Tag, YAML::anchor_t anchor, const std::string& text) override {
    Unfinished scalar = Begin(Kind::Text, mark, anchor);
    scalar.node.text = text;
    Finish(std::move(scalar));
  }
  void OnSequenceStart(Mark mark, Tag, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
    _open.push_back(Begin(Kind::List, mark, anchor));
  }
  void OnMapStart(Mark mark, Tag, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
    _open.push_back(Begin(Kind::Map, mark, anchor));
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  void OnAlias(Mark mark, YAML::anchor_t anchor) override {
    // An anchor is not known until its node has ended, so one that holds itself is refused here too.
    const auto known = _anchored.find(anchor);
    // The whole size is charged before anything is copied. A list of 9 scalars counts 10, so a
    // list of ten aliases to it adds 101: itself and ten times 10.
    if (known != _anchored.end()) _count += known->second.count;
    if (known == _anchored.end() || _count > kMostNodes) {
      throw ContentError(*_file, mark.line + _firstLine, "nested or repeated too much");
    }
    Place(known->second.node);
  }

  Unfinished Begin(Kind kind, Mark mark, YAML::anchor_t anchor) {
    return {{.kind = kind, .line = mark.line + _firstLine, .file = _file}, anchor, _count++};
  }

  // The node must leave the stack before `Finish`, because `Place` adds to whatever is then on
  // top.
  void Close() {
    Unfinished closed = std::move(_open.back());
    _open.pop_back();
    Finish(std::move(closed));
  }

  void Finish(Unfinished done) {
    // The copy for later aliases is made first, as the next line moves the node away.
    if (done.anchor != YAML::NullAnchor) _anchored[done.anchor] = {done.node, _count - done.countBefore};
    Place(std::move(done.node));
  }

  // A map's parts alternate between key and value, so an even number of parts means that a key
  // comes next. For "a: 1", "a" arrives at 0 parts and is checked as a key, and "1" arrives at 1
  // part as its value.
  void Place(Data::Node node) {
    if (_open.empty()) {
      _root = std::move(node);
      return;
    }
    Data::Node& parent = _open.back().node;
    if (parent.kind == Kind::Map && parent.parts.size() % 2 == 0) {
      CheckKey(parent, node);
    } else if (parent.kind == Kind::Map && node.kind == Kind::Nothing) {
      node.line = parent.parts.back().line;  // the parser marks an empty value where the next thing begins
    }
    parent.parts.push_back(std::move(node));
  }

  // Lookups stop at the first match, so a second value for the same key would go unseen if it were
  // let in. Keys sit at the even places, hence the step of 2.
  void CheckKey(const Data::Node& map, const Data::Node& key) const {
    if (key.kind != Kind::Text) throw ContentError(*_file, key.line, "a key must be a text");
    for (size_t i = 0; i < map.parts.size(); i += 2) {
      if (map.parts[i].text == key.text) throw ContentError(*_file, key.line, "'" + key.text + "' is given twice");
    }
  }

  std::shared_ptr<const std::string> _file;
  int _firstLine;
  Data::Node _root;
  std::vector<Unfinished> _open;
  std::map<YAML::anchor_t, Anchored> _anchored;
  // Nodes so far, with each alias counted at the full size of what it repeats.
  size_t _count = 0;
};

}  // namespace

Data::Data(std::shared_ptr<const Node> node, std::shared_ptr<const DataScope> scope)
    : _node(std::move(node)), _scope(std::move(scope)) {}

Data Data::Parse(const std::string& yaml, const std::string& fileName, int firstLine) {
  try {
    std::istringstream stream(yaml);
    TreeBuilder builder(fileName, firstLine);
    YAML::Parser(stream).HandleNextDocument(builder);
    return {std::make_shared<Node>(builder.TakeRoot()), nullptr};
  } catch (const YAML::Exception& error) {
    throw ContentError(fileName, error.mark.is_null() ? 0 : error.mark.line + firstLine, error.msg);
  }
}

Data Data::ReadFile(const std::filesystem::path& file) { return Parse(ReadWholeFile(file), file.string()); }

Data::operator bool() const { return _node && _node->kind != Kind::Nothing; }
bool Data::IsText() const { return _node && _node->kind == Kind::Text; }
bool Data::IsList() const { return _node && _node->kind == Kind::List; }
bool Data::IsMap() const { return _node && _node->kind == Kind::Map; }

// Unlike the list and map readers, this fails when there is no value. The reference lasts as long
// as some `Data` holds the tree.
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

// A map is one item here, not a list of its entries. Without a value this falls to `Items`, which
// gives none.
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

// A key with an empty value counts as missing too. The error names the place of the map, as the
// key may have none.
Data Data::At(std::string_view key) const {
  Data value = (*this)[key];
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return value;
}

void Data::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key.Text()) != keys.end()) continue;
    // The key itself fails, so the error points at its own line and not at the start of the map.
    key.Fail(fmt::format("unknown key '{}'; there are: {}", key.Text(), fmt::join(keys, ", ")));
  }
}

const std::string& Data::File() const {
  static const std::string kNowhere;
  return _node && _node->file ? *_node->file : kNowhere;
}

// Without a node there is no place to name. The plain error lets a `Blame` further out add its
// own.
void Data::Fail(std::string_view problem) const {
  if (!_node) throw std::runtime_error(std::string(problem));
  throw ContentError(*_node->file, _node->line, problem);
}

// Needs a node, whose file and line the new text takes over. It goes through `Part` so that a text
// such as "$tint" is looked up in the scope.
Data Data::WithText(std::string_view text) const {
  Node node{.kind = Kind::Text, .line = _node->line, .file = _node->file, .text = std::string(text)};
  const Data changed(std::make_shared<Node>(std::move(node)), _scope);
  return changed.Part(*changed._node);
}

// Only parts taken from the result are looked up in the new scope; this piece's own text stays as
// it is.
Data Data::InScope(std::shared_ptr<const DataScope> scope) const { return {_node, std::move(scope)}; }

Data Data::Part(const Node& node) const {
  // The pointer aims at the child but shares ownership of the whole tree, so `node` must belong to
  // the tree that `_node` keeps alive.
  const Data part({_node, &node}, _scope);
  return _scope && node.text.starts_with('$') ? _scope->Argument(part) : part;
}

}  // namespace engine
