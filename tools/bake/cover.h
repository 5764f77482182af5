#pragma once

#include <array>
#include <vector>

#include "bake/bitmap.h"

namespace bake {

/// The four corners of a convex patch of a bitmap, each as x and y in pixels from the top left.
using Patch = std::array<int, 8>;

/// A few patches that hold all the ink, so that the clear parts need not be drawn; none if that would save little.
/// They never overlap, and where two meet in ink they share both corners, so no crack opens when the picture turns.
std::vector<Patch> Cover(const Bitmap& bitmap);

/// The greatest upright rectangle of wholly opaque pixels, kept far enough from anything less than opaque that
/// filtering and the smaller copies never reach it there, since what lies behind it need not be drawn. A tile's edges
/// continue into the next tile, so there it may reach the edge. Without width when it would be too small to matter.
Area Core(const Bitmap& bitmap, bool tile);

}  // namespace bake
