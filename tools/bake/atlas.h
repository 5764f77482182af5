#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/raster.h"

namespace bake {

/// Pixels for each of the art's units: one to one on screens 1080 and 720 pixels high.
inline constexpr double kFullDensity = 1.08;
inline constexpr double kSmallDensity = 0.72;

/// Bakes an SVG file into `index` (NAME.atlas) and its pages (NAME.0.webp, …), and a coarser set for small
/// screens (NAME.small.atlas, …), unless they are up to date. A large page is written in bands of rows (NAME.0.webp,
/// NAME.0-1.webp, …), which the index gives as a third number after the page's size: the rows of each band but the
/// last.
/// Pictures that it borrows from other sheets are looked for under `content`. Answers the files that make up the atlas.
/// Throws a `Fault` for a fault in the art.
std::vector<std::filesystem::path> BakeAtlas(const std::filesystem::path& source, const std::filesystem::path& index,
                                             const std::filesystem::path& content);

/// A file's text. Throws when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
/// How an index begins. It goes by the text of its sources, since switching branches changes the times of files.
std::string StampOf(const std::string& source);
/// The atlas's files if all are there and bear the stamp; otherwise none.
std::vector<std::filesystem::path> UpToDateFiles(const std::filesystem::path& index, const std::string& stamp);
/// Packs the pictures onto pages, and writes those and the index. Answers the files that make up the atlas.
std::vector<std::filesystem::path> WriteAtlas(const std::filesystem::path& index, const std::string& stamp,
                                              const std::vector<Raster>& rasters);

}  // namespace bake
