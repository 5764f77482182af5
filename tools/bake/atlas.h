#pragma once

#include <filesystem>
#include <vector>

namespace bake {

/// Bakes an SVG file into `index` (NAME.atlas) and its pages (NAME.0.webp, …), and a coarser set for small
/// screens (NAME.small.atlas, …), unless they are up to date.
/// Pictures that it borrows from other sheets are looked for under `content`. Answers the files that make up the atlas.
/// Throws a `Fault` for a fault in the art.
std::vector<std::filesystem::path> BakeAtlas(const std::filesystem::path& source, const std::filesystem::path& index,
                                             const std::filesystem::path& content);

}  // namespace bake
