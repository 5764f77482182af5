#include "bake/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

#include "bake/cover.h"
#include "bake/packing.h"
#include "bake/raster.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Raise it with any change to what the baker writes, so that every atlas is baked again.
constexpr int kVersion = 13;
constexpr double kArtUnits = 100;
/// A large page is written in bands of rows, each a file of its own, so that the game decodes them side by side.
constexpr int kMostBandPixels = 400 * 1024;
/// A band's rows are a multiple of this, so that the smaller copies of its bands are those of the whole page.
constexpr int kBandStep = 4;

fs::path BandFile(const fs::path& index, size_t page, int band) {
  return fs::path(index).replace_extension(band == 0 ? fmt::format("{}.webp", page)
                                                     : fmt::format("{}-{}.webp", page, band));
}

int BandCount(int height, int bandRows) { return bandRows > 0 ? (height + bandRows - 1) / bandRows : 1; }

/// The size of each page, and the rows of each of its bands but the last.
struct PageSize {
  int width = 0;
  int height = 0;
  int bandRows = 0;
};

std::vector<fs::path> FilesOf(const fs::path& index, const std::vector<PageSize>& pages) {
  std::vector<fs::path> files;
  for (size_t page = 0; page < pages.size(); ++page) {
    for (int band = 0; band < BandCount(pages[page].height, pages[page].bandRows); ++band) {
      files.push_back(BandFile(index, page, band));
    }
  }
  files.push_back(index);
  return files;
}

PageSize SizeOf(const Bitmap& page) {
  const int width = page.Width();
  const int height = page.Height();
  const int bands = std::max(1, (width * height + kMostBandPixels - 1) / kMostBandPixels);
  const int rows = ((height + bands - 1) / bands + kBandStep - 1) / kBandStep * kBandStep;
  return {width, height, rows < height ? rows : 0};
}

}  // namespace

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string StampOf(const std::string& source) {
  return fmt::format("# baked by version {} from {:016x}; pages:", kVersion, std::hash<std::string>()(source));
}

std::vector<fs::path> UpToDateFiles(const fs::path& index, const std::string& stamp) {
  std::ifstream in(index);
  std::string beginning(stamp.size(), '\0');
  size_t pageCount = 0;
  if (!(in.read(beginning.data(), std::ssize(beginning)) >> pageCount) || beginning != stamp) return {};
  std::vector<PageSize> pages(pageCount);
  std::string line;
  std::getline(in, line);
  if (!std::getline(in, line) || line != "pages:") return {};
  for (PageSize& page : pages) {
    if (!std::getline(in, line) ||
        std::sscanf(line.c_str(), "  - [%d, %d, %d]", &page.width, &page.height, &page.bandRows) < 2) {
      return {};
    }
  }
  std::vector<fs::path> files = FilesOf(index, pages);
  if (!std::ranges::all_of(files, [](const fs::path& file) { return fs::exists(file); })) return {};
  return files;
}

namespace {

/// A picture's line of the index: its area and cover in pixels, and its bounds and slices in world units with y up.
std::string EntryOf(const Raster& raster, const Packing::Place& place) {
  const int x = place.x + kPadding;
  const int y = place.y + kPadding;
  const Box& box = raster.box;
  std::string entry = fmt::format(
      "  \"{}\": {{page: {}, area: [{}, {}, {}, {}], bounds: [{:.5f}, {:.5f}, {:.5f}, {:.5f}]", raster.drawing.id,
      place.page, x, y, x + raster.bitmap.Width(), y + raster.bitmap.Height(), box.x / kArtUnits,
      -(box.y + box.height) / kArtUnits, (box.x + box.width) / kArtUnits, -box.y / kArtUnits);
  if (const auto& slices = raster.drawing.slices) {
    const auto [left, top, right, bottom] = *slices;
    entry += fmt::format(", slices: [{}, {}, {}, {}]", left / kArtUnits, top / kArtUnits, right / kArtUnits,
                         bottom / kArtUnits);
  }
  // One text for all its numbers, since a list of them would take the game many times as long to read.
  std::vector<int> corners;
  for (const Patch& patch : Cover(raster.bitmap)) corners.insert(corners.end(), patch.begin(), patch.end());
  if (!corners.empty()) entry += fmt::format(", cover: {}", fmt::join(corners, " "));
  if (raster.drawing.opaque) {
    entry += ", opaque: true";
  } else if (const std::vector<Area> cores = Cores(raster.bitmap, raster.drawing.tile); !cores.empty()) {
    const Area& core = cores.front();
    entry += fmt::format(", core: [{}, {}, {}, {}]", core.x, core.y, core.x + core.width, core.y + core.height);
    std::vector<int> sides;
    for (const Area& more : std::span(cores).subspan(1)) {
      sides.insert(sides.end(), {more.x, more.y, more.x + more.width, more.y + more.height});
    }
    if (!sides.empty()) entry += fmt::format(", cores: {}", fmt::join(sides, " "));
  }
  if (!raster.drawing.twinOf.empty()) entry += fmt::format(", twin: \"{}\"", raster.drawing.twinOf);
  return entry + "}\n";
}

void WriteIndex(const fs::path& index, const std::string& stamp, const std::vector<Raster>& rasters,
                const Packing& packing) {
  // An interrupted bake must not leave half an index under a good stamp.
  const fs::path unfinished = fs::path(index) += ".part";
  std::ofstream out(unfinished);
  out << fmt::format("{} {}\npages:\n", stamp, packing.pages.size());
  for (const Bitmap& page : packing.pages) {
    const PageSize size = SizeOf(page);
    out << (size.bandRows > 0 ? fmt::format("  - [{}, {}, {}]\n", size.width, size.height, size.bandRows)
                              : fmt::format("  - [{}, {}]\n", size.width, size.height));
  }
  out << "pictures:\n";
  for (size_t i = 0; i < rasters.size(); ++i) out << EntryOf(rasters[i], packing.places[i]);
  if (!out.flush()) throw std::runtime_error("cannot write " + index.string());
  fs::rename(unfinished, index);
}

/// The art of a sheet and of those that it borrows pictures from, parsed.
struct Art {
  std::string text;
  std::deque<Sheet> sheets;
  /// Each picture to bake, with the sheet that it is drawn in.
  std::vector<std::pair<const Sheet*, Drawing>> drawings;
};

Art ReadArt(const fs::path& source, const fs::path& content) {
  Art art{.text = ReadText(source)};
  const Sheet& own = art.sheets.emplace_back(art.text);
  for (const Drawing& drawing : own.Drawings()) art.drawings.emplace_back(&own, drawing);
  std::map<std::string, const Sheet*> lenders;
  for (const std::string& name : own.Borrowed()) {
    const size_t slash = name.rfind('/');
    const std::string sheetName = name.substr(0, slash);
    const std::string id = name.substr(slash + 1);
    const Sheet*& lender = lenders[sheetName];
    if (!lender) {
      const fs::path file = content / (sheetName + ".svg");
      if (!fs::is_regular_file(file)) {
        throw Fault(own.BorrowedLine(), fmt::format("there is no sheet '{}' to borrow from", sheetName));
      }
      std::string text = ReadText(file);
      art.text += "\n" + text;  // so that a change there bakes this one again
      try {
        lender = &art.sheets.emplace_back(std::move(text));
      } catch (const Fault& fault) {
        throw Fault(own.BorrowedLine(), fmt::format("{}:{}: {}", file.string(), fault.line, fault.what()));
      }
    }
    const auto found = std::ranges::find(lender->Drawings(), id, &Drawing::id);
    if (found == lender->Drawings().end()) {
      throw Fault(own.BorrowedLine(), fmt::format("there is no picture '{}' to borrow", name));
    }
    if (std::ranges::any_of(art.drawings, [&](const auto& each) { return each.second.id == id; })) {
      throw Fault(own.BorrowedLine(), fmt::format("there are two pictures named '{}'", id));
    }
    art.drawings.emplace_back(lender, *found).second.twinOf = name;
  }
  return art;
}

std::vector<fs::path> BakeAt(double density, const Art& art, const fs::path& index) {
  const std::string stamp = StampOf(art.text);
  if (auto files = UpToDateFiles(index, stamp); !files.empty()) return files;
  std::vector<Raster> rasters;
  rasters.reserve(art.drawings.size());
  for (const auto& [sheet, drawing] : art.drawings) rasters.push_back(Rasterize(*sheet, drawing, density));
  return WriteAtlas(index, stamp, rasters);
}

}  // namespace

std::vector<fs::path> WriteAtlas(const fs::path& index, const std::string& stamp, const std::vector<Raster>& rasters) {
  std::vector<Bitmap> padded;
  padded.reserve(rasters.size());
  for (const Raster& raster : rasters) padded.push_back(raster.bitmap.Padded(kPadding, raster.drawing.tile));
  const Packing packing = Pack(padded);

  std::vector<PageSize> sizes;
  std::ranges::transform(packing.pages, std::back_inserter(sizes), SizeOf);
  const std::vector<fs::path> files = FilesOf(index, sizes);
  fs::create_directories(index.parent_path());
  fs::remove(index);
  for (size_t page = 0; page < packing.pages.size(); ++page) {
    const Bitmap& whole = packing.pages[page];
    const int rows = sizes[page].bandRows;
    if (rows == 0) {
      whole.Save(BandFile(index, page, 0));
      continue;
    }
    for (int band = 0; band < BandCount(whole.Height(), rows); ++band) {
      Bitmap part(whole.Width(), std::min(rows, whole.Height() - band * rows));
      part.Paste(whole, 0, -band * rows);
      part.Save(BandFile(index, page, band));
    }
  }
  WriteIndex(index, stamp, rasters, packing);
  return files;
}

std::vector<fs::path> BakeAtlas(const fs::path& source, const fs::path& index, const fs::path& content) {
  const Art art = ReadArt(source, content);
  std::vector<fs::path> files = BakeAt(kFullDensity, art, index);
  std::ranges::copy(BakeAt(kSmallDensity, art, fs::path(index).replace_extension("small.atlas")),
                    std::back_inserter(files));
  return files;
}

}  // namespace bake
