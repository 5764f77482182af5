#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace sheet {

/// One pose with its caption.
struct Cell {
  engine::Skeleton skeleton;
  std::string caption;
};

using Row = std::vector<Cell>;

/// Draws the rows, all at one scale, and answers the files written. What does not fit on one page goes on to
/// NAME-2.png.
std::vector<std::filesystem::path> WritePages(const std::vector<Row>& rows, const std::filesystem::path& file,
                                              float cellHeight);

}  // namespace sheet
