#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// Packs the content's bundles and their main manifest into the folder under `root` where the game on that platform
/// ("Desktop", "Android" or "iOS") looks for that version, which may be empty.
void BakeBundles(const std::filesystem::path& content, const std::filesystem::path& root, const std::string& platform,
                 const std::string& version);

}  // namespace bake
