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

/// Upright rectangles of wholly opaque pixels, kept far enough from anything less than opaque that filtering at the
/// picture's own size never reaches it from there (the game keeps them further off where it draws the picture
/// smaller), since what lies behind them need not be drawn: the greatest, and then the
/// greatest of what is left, for as long as they hide much. A tile's edges continue into the next tile, so there they
/// may reach the edge. None that would be too small to matter; they never overlap.
std::vector<Area> Cores(const Bitmap& bitmap, bool tile);

}  // namespace bake
