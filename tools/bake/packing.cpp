/*
 * Packs bitmaps page by page, in cells of `kGrid` pixels rather than in pixels. Each round tries
 * every page width, keeps the cheapest layout, pastes what fitted and carries the rest to the next
 * round. It ends only if each bitmap fits an empty page.
 */
#include "bake/packing.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "bake/raster.h"

namespace bake {
namespace {

/// Pictures begin on multiples of this, so that they stay apart on a page of a quarter the size.
constexpr int kGrid = 4;
/// The step between the page widths that are tried.
constexpr int kWidthStep = 64;

// Rounds up: 130 pixels take 33 cells, which cover 132.
int Cells(int pixels) { return (pixels + kGrid - 1) / kGrid; }

struct Layout {
  std::vector<stbrp_rect> rects;
  int width = 0;
  int height = 0;
  int areaLeftOver = 0;

  // Pairs compare by their first member first, so a smaller page never wins by leaving more out.
  auto Cost() const { return std::pair(areaLeftOver, width * height); }
};

Layout LayOut(std::vector<stbrp_rect> rects, int width) {
  stbrp_context context;
  // With a node for each cell of width, stb_rect_pack need not coarsen the widths.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, Cells(kMaxPageSide), nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  Layout layout{std::move(rects)};
  for (const stbrp_rect& rect : layout.rects) {
    if (rect.was_packed) {
      layout.width = std::max(layout.width, rect.x + rect.w);
      layout.height = std::max(layout.height, rect.y + rect.h);
    } else {
      layout.areaLeftOver += rect.w * rect.h;
    }
  }
  return layout;
}

Layout BestLayout(const std::vector<stbrp_rect>& rects) {
  Layout best = LayOut(rects, Cells(kWidthStep));
  // On equal cost the narrower layout, tried earlier, stays.
  for (int width = 2 * kWidthStep; width <= kMaxPageSide; width += kWidthStep) {
    Layout layout = LayOut(rects, Cells(width));
    if (layout.Cost() < best.Cost()) best = std::move(layout);
  }
  return best;
}

}  // namespace

Packing Pack(const std::vector<Bitmap>& bitmaps) {
  std::vector<stbrp_rect> waiting;
  waiting.reserve(bitmaps.size());
  for (const Bitmap& bitmap : bitmaps) {
    waiting.push_back(
        {.id = static_cast<int>(waiting.size()), .w = Cells(bitmap.Width()), .h = Cells(bitmap.Height())});
  }

  Packing packing{.places = std::vector<Packing::Place>(bitmaps.size())};
  while (!waiting.empty()) {
    const Layout layout = BestLayout(waiting);
    const int number = static_cast<int>(packing.pages.size());
    // The page is cut to the cells in use, not to the width tried.
    Bitmap& page = packing.pages.emplace_back(layout.width * kGrid, layout.height * kGrid);
    waiting.clear();
    for (const stbrp_rect& rect : layout.rects) {
      if (rect.was_packed) {
        // The id still indexes `bitmaps` in later rounds, when `waiting` holds only some of them.
        packing.places[rect.id] = {number, rect.x * kGrid, rect.y * kGrid};
        page.Paste(bitmaps[rect.id], rect.x * kGrid, rect.y * kGrid);
      } else {
        waiting.push_back(rect);
      }
    }
  }
  return packing;
}

}  // namespace bake
