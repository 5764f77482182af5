#pragma once

#include <vector>

#include "bake/bitmap.h"

namespace bake {

/// Where the pictures of one sheet lie.
struct Packing {
  struct Place {
    int page = 0;
    int x = 0;
    int y = 0;
  };

  std::vector<Bitmap> pages;
  /// The top left corner of each picture, in the order given.
  std::vector<Place> places;
};

/// Lays the bitmaps out on as few and as small pages as it can. Each must fit a page.
Packing Pack(const std::vector<Bitmap>& bitmaps);

}  // namespace bake
