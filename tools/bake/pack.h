#pragma once

#include <filesystem>

namespace bake {

/// Writes each page that the baker left under `baked` to the same place under `packed`, as small as lossless WebP can
/// make it, which takes long. A copy newer than its page is left as it is, and a copy whose page is gone is removed.
/// Throws, naming the file, when a page cannot be read or its copy written.
void PackPages(const std::filesystem::path& baked, const std::filesystem::path& packed);

}  // namespace bake
