#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"

namespace engine {

class Data;

/// How a `T` is read from data; see fields.h.
template <class T>
struct Codec;

/// What the names in a piece of data mean. A template's text is read in the scope of each of its uses.
class DataScope {
 public:
  virtual ~DataScope() = default;
  /// The value that `mention` ("$tint") stands for.
  virtual Data Argument(const Data& mention) const = 0;
};

/// A read-only piece of a YAML file that knows its file and line. Cheap to copy.
/// Asking it for what it is not throws a `ContentError` that says where.
class Data {
 public:
  struct Node;
  struct Entry;
  struct UnreadEntry;

  /// Nothing, from nowhere.
  Data() = default;
  /// Reads YAML text whose first line is line `firstLine` of the file.
  static Data Parse(const std::string& yaml, const std::string& fileName, int firstLine = 1);
  static Data ReadFile(const std::filesystem::path& file);
  /// What `ToTree` wrote for this same text, as if it were parsed from the file; none when the tree was made from
  /// another text or is damaged.
  static std::optional<Data> FromTree(std::string_view tree, std::string_view text, const std::string& fileName);
  /// The same for a tree whose top is a map, with each value read only when it is asked for: for a file of many
  /// parts, of which few are used.
  static std::optional<std::vector<UnreadEntry>> FromTreeByEntries(const std::shared_ptr<const std::string>& tree,
                                                                   std::string_view text, const std::string& fileName);
  /// The parsed file in a form that `FromTree` reads many times faster than YAML is parsed. It carries a digest of
  /// the text that it was parsed from, so that it is never taken for another's.
  std::string ToTree(std::string_view text) const;

  /// Whether there is a value: false for a missing key and for an empty one.
  explicit operator bool() const;
  bool IsText() const;
  bool IsList() const;
  bool IsMap() const;

  const std::string& Text() const;
  /// A list's items; none when there is no value.
  std::vector<Data> Items() const;
  /// A list's items, or else the value as the only item.
  std::vector<Data> OneOrMany() const;
  /// A map's entries in the order written; none when there is no value.
  std::vector<Entry> Entries() const;
  /// A map's value for the key, if it has one.
  Data operator[](std::string_view key) const;
  /// A map's value for a key that it must have.
  Data At(std::string_view key) const;
  /// Fails on any key but these.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  /// The value as any type that a field can have. Needs fields.h.
  template <class T>
  T As() const {
    T value{};
    Codec<T>::Read(*this, value);
    return value;
  }
  template <class T>
  T Or(T fallback) const {
    return *this ? As<T>() : fallback;
  }

  /// The file that it comes from, or nothing.
  const std::string& File() const;
  /// Throws a `ContentError` for this place.
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Runs `work`, and gives any failure that names no place yet this one.
  template <class Work>
  auto Blame(Work work) const {
    try {
      return work();
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& error) {
      Fail(error.what());
    }
  }

  /// Another text at this place, for reading one part of a longer one.
  Data WithText(std::string_view text) const;
  /// The same data, with its names read in `scope`.
  Data InScope(std::shared_ptr<const DataScope> scope) const;
  const std::shared_ptr<const DataScope>& Scope() const { return _scope; }

 private:
  Data(std::shared_ptr<const Node> node, std::shared_ptr<const DataScope> scope);
  Data Part(const Node& node) const;

  std::shared_ptr<const Node> _node;
  std::shared_ptr<const DataScope> _scope;
};

struct Data::Entry {
  Data key;
  Data value;
};

struct Data::UnreadEntry {
  Data key;
  std::function<Data()> read;
};

}  // namespace engine
