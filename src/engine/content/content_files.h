#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data.h"

namespace engine {

/// One file of the content.
struct ContentFile {
  /// Its path under the content folder (or under `resources/` there), without the suffix: "kit/balloon".
  std::string name;
  std::filesystem::path path;
};

/// The content folders: the authored one, the baked one, and in tests the fixtures. An earlier folder hides a later
/// one's file of the same name. A copy may be used on any thread.
class ContentFiles {
 public:
  ContentFiles() = default;
  explicit ContentFiles(const std::vector<std::filesystem::path>& folders);

  /// The file of that name and suffix (".rig.yaml"). A name cannot lead out of the content.
  std::optional<ContentFile> Find(std::string_view name, std::string_view suffix) const;
  /// The files with that suffix in a folder and below it ("" for all), sorted by name.
  std::vector<ContentFile> List(std::string_view folder, std::string_view suffix) const;
  /// A YAML file's data. Where the baker left a parsed tree of the file's present text in another folder, that is
  /// read in its place, as it is many times faster.
  Data Read(const std::filesystem::path& file) const;
  /// The bytes of the baker's parsed tree of the file, if there is one; see `Data::FromTree`.
  std::optional<std::string> BakedTree(const std::filesystem::path& file) const;

  /// What the baker adds to a YAML file's name for its parsed tree.
  static constexpr std::string_view kTreeSuffix = ".tree";

 private:
  std::vector<std::filesystem::path> _roots;
};

/// The running app's content.
const ContentFiles& Content();

/// A file's bytes. Throws a `ContentError` when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
