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

}  // namespace bake
