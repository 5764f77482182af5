#pragma once

#include <filesystem>

namespace bake {

/// Writes the parsed tree of a YAML file to `tree`, unless it holds that of the same text already. A file that does
/// not parse gets none, so that the game reads the YAML and names the fault itself. Answers whether there is a tree.
bool BakeTree(const std::filesystem::path& source, const std::filesystem::path& tree);

}  // namespace bake
