#include "engine/content/built_in_content.h"

// The build gives the two folders to this file alone, so that every other compiles the same in any checkout.

namespace engine {

using std::filesystem::path;

std::vector<path> BuiltInContent() { return {path(NOMBO_SOURCE_DIR) / "content", path(NOMBO_BUILD_DIR) / "content"}; }

std::vector<path> FixtureContent() {
  return {path(NOMBO_SOURCE_DIR) / "tests" / "fixtures", path(NOMBO_BUILD_DIR) / "fixtures"};
}

}  // namespace engine
