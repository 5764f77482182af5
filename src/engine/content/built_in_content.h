#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// The game's own content folders, for `AppOptions::content`: the authored one and the one baked from it. An installed
/// game reads the copies installed with it; a built one reads them where they are made.
std::vector<std::filesystem::path> BuiltInContent();

/// The same for the tests' fixtures.
std::vector<std::filesystem::path> FixtureContent();

}  // namespace engine
