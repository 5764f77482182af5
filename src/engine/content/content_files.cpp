/*
 * Finds, lists and reads content files across an ordered set of roots. Each folder gives two
 * roots, itself and its `resources` folder, and lookups take the first root that has a name.
 * `Read` prefers a baked tree from another root and parses the YAML when that tree is absent or
 * refused.
 */
#include "engine/content/content_files.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/content/content_error.h"
#include "engine/core/global.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Holds what the code loads by a fixed name. It is a root of its own, so it is no part of those names.
constexpr std::string_view kResources = "resources";

// Any ".." step is refused, even in "a/../b", which would not lead out. Whole steps are compared,
// so "a..b" is allowed.
bool StaysInside(const fs::path& name) {
  return name.is_relative() && std::ranges::none_of(name, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

ContentFiles::ContentFiles(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    _roots.push_back(folder);
    _roots.push_back(folder / kResources);
  }
}

std::optional<ContentFile> ContentFiles::Find(std::string_view name, std::string_view suffix) const {
  const std::string file = std::string(name).append(suffix);
  if (!StaysInside(file)) return std::nullopt;
  for (const fs::path& root : _roots) {
    if (std::error_code error; fs::is_regular_file(root / file, error))
      return ContentFile{std::string(name), root / file};
  }
  return std::nullopt;
}

// The map both sorts the names and settles duplicates. A root that lacks the folder gives an
// iterator already at its end, so it adds nothing.
std::vector<ContentFile> ContentFiles::List(std::string_view folder, std::string_view suffix) const {
  if (!StaysInside(folder)) return {};
  std::map<std::string, fs::path> found;
  for (const fs::path& root : _roots) {
    std::error_code missing;
    for (fs::recursive_directory_iterator each(root / folder, missing), end; each != end; ++each) {
      // The next root lists these files under their bare names; walking them here would list them
      // again as "resources/...".
      if (each->is_directory() && each->path() == root / kResources) each.disable_recursion_pending();
      if (!each->path().native().ends_with(suffix) || !each->is_regular_file()) continue;
      const std::string name = each->path().lexically_relative(root).generic_string();
      // `emplace` keeps the entry already there, so the earlier root wins.
      found.emplace(name.substr(0, name.size() - suffix.size()), each->path());
    }
  }
  std::vector<ContentFile> files;
  files.reserve(found.size());
  for (const auto& [name, path] : found) files.push_back({name, path});
  return files;
}

Data ContentFiles::Read(const fs::path& file) const {
  const std::string text = ReadWholeFile(file);
  if (const std::optional<std::string> tree = BakedTree(file)) {
    // The tree is checked against the file's present text, so an outdated one falls through to the
    // parser.
    if (std::optional<Data> data = Data::FromTree(*tree, text, file.string())) return *std::move(data);
  }
  return Data::Parse(text, file.string());
}

std::optional<std::string> ContentFiles::BakedTree(const fs::path& file) const {
  for (const fs::path& root : _roots) {
    // For a file outside this root the relative path is empty or climbs with "..", and the root is
    // passed over.
    const fs::path name = file.lexically_relative(root);
    if (name.empty() || !StaysInside(name)) continue;
    for (const fs::path& other : _roots) {
      fs::path tree = other / name;
      tree += kTreeSuffix;
      if (std::error_code missing; other != root && fs::is_regular_file(tree, missing)) return ReadWholeFile(tree);
    }
  }
  return std::nullopt;
}

const ContentFiles& Content() { return Global<ContentFiles>(); }

std::string ReadWholeFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // On an error `file_size` returns the largest number, which must not become the buffer's length.
  // A file that has shrunk since it was measured fails the read and throws.
  std::string bytes(error ? 0 : size, '\0');
  if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw ContentError(file.string(), "cannot be read");
  }
  return bytes;
}

}  // namespace engine
