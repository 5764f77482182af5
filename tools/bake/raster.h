#pragma once

#include "bake/bitmap.h"
#include "bake/sheet.h"

namespace bake {

/// The longest side of an atlas page that every graphics card takes.
inline constexpr int kMaxPageSide = 4096;
/// The margin around each picture on a page.
inline constexpr int kPadding = 4;

/// A drawing as pixels.
struct Raster {
  Drawing drawing;
  Bitmap bitmap;
  /// What the pixels cover, about the drawing's origin.
  Box box;
};

/// Throws a `Fault` when the drawing is empty, too large, or not what its attributes say.
Raster Rasterize(const Sheet& sheet, const Drawing& drawing, double pixelsPerUnit);

}  // namespace bake
