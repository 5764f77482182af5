#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// Values on the disk: a text file that ends in its own checksum, and a spare copy beside it.
class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path file);

  /// The file's values, or else the spare's, or else none. A copy that cannot be read is set aside.
  SavedValues Read();
  /// Throws when the disk refuses, or when it would overwrite an unreadable copy that could not be set aside.
  void Write(const SavedValues& values) const;

 private:
  std::optional<SavedValues> ReadCopy(const std::filesystem::path& copy);
  void SetAside(const std::filesystem::path& copy, std::string_view problem);

  std::filesystem::path _file;
  std::filesystem::path _spare;
  std::filesystem::path _inTheWay;
};

}  // namespace engine
