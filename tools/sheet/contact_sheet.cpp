/*
 * Lays out posed skeletons in a grid and saves it as one or more PNG pages. One grid is fitted to
 * the bounds of all the cells, so that sizes and positions can be compared across the sheet. Rows
 * are then cut into lines that fit the page's width, and lines into pages that fit its height. A
 * single `Page` renderer draws them all: for each page it is given new lines, the screen is
 * resized to fit, and a screenshot is taken.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <span>

#include "engine/device/screen.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace sheet {
namespace {

using namespace engine;

constexpr Vec2 kLargestPage{2400, 1600};
constexpr float kCaptionHeight = 24;
constexpr float kNarrowestCell = 150;
constexpr float kMargin = 0.1f;
constexpr Color kPaper = Color::Hex(0xd6f0fb);
constexpr Color kGround = Color::Hex(0x99ccdd);
constexpr TextStyle kCaption{.size = 15, .color = Color::Hex(0x4a2c2a), .wrap = false, .bestFit = true, .rich = false};

/// The same place for the origin, and the same scale, in every cell.
struct Grid {
  Vec2 cell{0};
  Vec2 origin{0};
  float pixelsPerUnit = 1;

  static Grid Fitting(const std::vector<Row>& rows, float cellHeight) {
    Rect all;
    for (const Row& row : rows) {
      for (const Cell& each : row) all = all.Joined(each.skeleton.Bounds({}));
    }
    all = {all.min - kMargin, all.max + kMargin};
    // For joint bounds of 2 by 2.8 units and a height of 280, the scale is min(280 / 2.8, 2400 /
    // 2) = 100 pixels per unit, so a cell is 200 wide and 304 high with its caption. Very wide
    // bounds lower the scale instead of overflowing the page.
    const float scale = std::min(cellHeight / all.Size().y, kLargestPage.x / all.Size().x);
    const Vec2 cell(std::max(std::ceil(all.Size().x * scale), kNarrowestCell), cellHeight + kCaptionHeight);
    return {cell, {cell.x / 2 - all.Centre().x * scale, kCaptionHeight - all.min.y * scale}, scale};
  }
};

class Page final : public Renderer {
 public:
  Grid grid;
  std::span<const std::span<const Cell>> lines;

  bool IsOnScreen() const override { return true; }
  Rect Bounds() const override { return kEverywhere; }

  void Draw(DrawList& list) override {
    list.Fill({}, {Vec2(0), Screen::Size()}, {kPaper});
    Vec2 corner(0, Screen::Size().y);
    for (const std::span<const Cell> line : lines) {
      // Screen points count from the bottom, so each line steps down by a cell before it is drawn,
      // and its captions lie along its lower edge.
      corner = {0, corner.y - grid.cell.y};
      const float ground = corner.y + grid.origin.y;
      list.Fill({}, {{0, ground - 1}, {Screen::Size().x, ground}}, {kGround});
      for (const Cell& cell : line) {
        cell.skeleton.Draw(list, Affine::Of(corner + grid.origin, 0, Vec2(grid.pixelsPerUnit)));
        TextLayout(cell.caption, kCaption, {corner, corner + Vec2(grid.cell.x, kCaptionHeight)}).Draw(list, {});
        corner.x += grid.cell.x;
      }
    }
  }
};

template <class T>
std::vector<std::span<const T>> InPieces(std::span<const T> items, float fitting) {
  // At least one item goes in each piece: a limit below 1 would otherwise give 0, and the loop
  // would never advance.
  const size_t most = std::max(1, static_cast<int>(fitting));
  std::vector<std::span<const T>> pieces;
  for (size_t i = 0; i < items.size(); i += most) pieces.push_back(items.subspan(i, std::min(most, items.size() - i)));
  return pieces;
}

}  // namespace

std::vector<std::filesystem::path> WritePages(const std::vector<Row>& rows, const std::filesystem::path& file,
                                              float cellHeight) {
  const Ref<Page> page = Object::Create("Page")->Add<Page>();
  page->grid = Grid::Fitting(rows, cellHeight);
  const Vec2 fitting = kLargestPage / page->grid.cell;

  std::vector<std::span<const Cell>> lines;
  // An empty row yields no pieces and so takes no space on the sheet.
  for (const Row& row : rows) std::ranges::copy(InPieces<Cell>(row, fitting.x), std::back_inserter(lines));

  std::vector<std::filesystem::path> files;
  for (const auto onPage : InPieces<std::span<const Cell>>(lines, fitting.y)) {
    page->lines = onPage;
    // The widest line sets the page's width, as the lines can differ in length.
    const size_t columns = std::ranges::max(onPage, {}, &std::span<const Cell>::size).size();
    Screen::SetSize(page->grid.cell * Vec2(columns, onPage.size()));
    const std::string number = files.empty() ? "" : fmt::format("-{}", files.size() + 1);
    files.push_back(file.parent_path() / (file.stem().string() + number + ".png"));
    Display::Screenshot(files.back());
  }
  // The page still refers to `lines`, which ends with this function, so it must not draw again.
  page->SetEnabled(false);
  return files;
}

}  // namespace sheet
