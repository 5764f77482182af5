#include "engine/content/built_in_content.h"

#include <system_error>

// The build gives the folders to this file alone, so that every other compiles the same in any checkout.

namespace engine {

using std::filesystem::path;

namespace {

/// Where an installed game keeps its content: the folder that the build names, read from the program's own folder.
/// Empty when this program has not been installed.
path InstalledData() {
  std::error_code unknown;
  const path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown) return {};
  const path data = program.parent_path() / NOMBO_INSTALLED_DATA;
  return std::filesystem::is_directory(data / "content", unknown) ? data : path();
}

}  // namespace

std::vector<path> BuiltInContent() {
  if (const path installed = InstalledData(); !installed.empty()) return {installed / "content", installed / "baked"};
  return {path(NOMBO_SOURCE_DIR) / "content", path(NOMBO_BUILD_DIR) / "content"};
}

std::vector<path> FixtureContent() {
  return {path(NOMBO_SOURCE_DIR) / "tests" / "fixtures", path(NOMBO_BUILD_DIR) / "fixtures"};
}

}  // namespace engine
