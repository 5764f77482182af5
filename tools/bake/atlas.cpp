#include "bake/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "bake/cover.h"
#include "bake/packing.h"
#include "bake/raster.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Raise it with any change to what the baker writes, so that every atlas is baked again.
constexpr int kVersion = 6;
constexpr double kArtUnits = 100;

std::vector<fs::path> FilesOf(const fs::path& index, size_t pageCount) {
  std::vector<fs::path> files;
  for (size_t page = 0; page < pageCount; ++page) {
    files.push_back(fs::path(index).replace_extension(fmt::format("{}.webp", page)));
  }
  files.push_back(index);
  return files;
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
  std::vector<fs::path> files = FilesOf(index, pageCount);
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
  } else if (const Area core = Core(raster.bitmap, raster.drawing.tile); core.width > 0) {
    entry += fmt::format(", core: [{}, {}, {}, {}]", core.x, core.y, core.x + core.width, core.y + core.height);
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
  for (const Bitmap& page : packing.pages) out << fmt::format("  - [{}, {}]\n", page.Width(), page.Height());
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
  for (const auto& [sheet, drawing] : art.drawings) rasters.push_back(Rasterize(*sheet, drawing, density));
  return WriteAtlas(index, stamp, rasters);
}

}  // namespace

std::vector<fs::path> WriteAtlas(const fs::path& index, const std::string& stamp, const std::vector<Raster>& rasters) {
  std::vector<Bitmap> padded;
  for (const Raster& raster : rasters) padded.push_back(raster.bitmap.Padded(kPadding, raster.drawing.tile));
  const Packing packing = Pack(padded);

  const std::vector<fs::path> files = FilesOf(index, packing.pages.size());
  fs::create_directories(index.parent_path());
  fs::remove(index);
  for (size_t page = 0; page < packing.pages.size(); ++page) packing.pages[page].Save(files[page]);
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
