#include "engine/render/atlas.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "engine/content/content_files.h"
#include "engine/device/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using Pages = std::vector<std::shared_ptr<Texture>>;

constexpr float kHighestSmallScreen = 768;

std::filesystem::path IndexForThisScreen(const ContentFile& file) {
  if (Screen::Size().y > kHighestSmallScreen) return file.path;
  auto small = std::filesystem::path(file.path).replace_extension(fmt::format("{}{}", Atlas::kSmall, Atlas::kSuffix));
  return std::filesystem::exists(small) ? small : file.path;
}

/// One picture's line of an index.
struct Entry {
  std::string id;
  unsigned page = 0;
  Rect area;
  Rect bounds;
  Borders slices;
  bool opaque = false;
  /// The corners of its patches in pixels from its top left, eight numbers for each.
  std::vector<int> cover;
  /// Its greatest wholly opaque rectangle, in pixels from its top left: left, top, right and bottom.
  Rect core;
  /// More such rectangles beside it, four numbers for each.
  std::vector<int> moreCores;
  /// The picture of another file that it is a copy of, if any.
  std::string twinOf;
};

struct Index {
  std::vector<Vec2> pages;
  /// For each page, the rows of each of its bands but the last; none where it is one file.
  std::vector<int> bandRows;
  std::vector<Entry> pictures;
};

/// Reads the index as the baker writes it, which takes a tenth of the time that the general reader does. Answers
/// nothing for any other text, which is then left to the general reader and its messages.
class BakedIndexReader {
 public:
  explicit BakedIndexReader(std::string_view text) : _rest(text) {}

  std::optional<Index> Read() {
    Index index;
    while (_rest.starts_with('#')) SkipLine();
    if (!Take("pages:\n")) return std::nullopt;
    while (Take("  - [")) {
      Vec2& size = index.pages.emplace_back();
      int& rows = index.bandRows.emplace_back();
      if (!Number(size.x) || !Take(", ") || !Number(size.y) || (Take(", ") && !Number(rows)) || !Take("]\n")) {
        return std::nullopt;
      }
    }
    if (!Take("pictures:\n")) return std::nullopt;
    while (Take("  \"")) {
      if (!ReadEntry(index.pictures.emplace_back())) return std::nullopt;
    }
    if (!_rest.empty()) return std::nullopt;
    return index;
  }

 private:
  bool ReadEntry(Entry& entry) {
    const size_t quote = _rest.find('"');
    if (quote == std::string_view::npos) return false;
    entry.id = _rest.substr(0, quote);
    _rest.remove_prefix(quote + 1);
    if (!Take(": {page: ") || !Number(entry.page) || !Take(", area: ") || !Four(entry.area) || !Take(", bounds: ") ||
        !Four(entry.bounds)) {
      return false;
    }
    if (Take(", slices: ") && !Four(entry.slices)) return false;
    if (Take(", cover:")) {
      for (int corner = 0; Take(" ") && Number(corner);) entry.cover.push_back(corner);
    }
    if (Take(", core: ") && !Four(entry.core)) return false;
    if (Take(", cores:")) {
      for (int side = 0; Take(" ") && Number(side);) entry.moreCores.push_back(side);
    }
    entry.opaque = Take(", opaque: true");
    if (Take(", twin: \"")) {
      const size_t end = _rest.find('"');
      if (end == std::string_view::npos) return false;
      entry.twinOf = _rest.substr(0, end);
      _rest.remove_prefix(end + 1);
    }
    return Take("}\n");
  }

  bool Take(std::string_view text) {
    if (!_rest.starts_with(text)) return false;
    _rest.remove_prefix(text.size());
    return true;
  }

  void SkipLine() {
    const size_t end = _rest.find('\n');
    _rest.remove_prefix(end == std::string_view::npos ? _rest.size() : end + 1);
  }

  template <class Value>
  bool Number(Value& value) {
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    if (error != std::errc() || !std::isfinite(static_cast<float>(value))) return false;
    _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
    return true;
  }

  /// Four numbers in brackets, as a rectangle's left, bottom, right and top or a picture's four borders.
  template <class Value>
  bool Four(Value& value) {
    std::array<float, 4> numbers{};
    if (!Take("[")) return false;
    for (size_t i = 0; i < numbers.size(); ++i) {
      if ((i > 0 && !Take(", ")) || !Number(numbers[i])) return false;
    }
    if constexpr (std::same_as<Value, Rect>) {
      value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    } else {
      value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    return Take("]");
  }

  std::string_view _rest;
};

/// Whether the picture's area lies on its page, and is at least a pixel each way.
bool IsOnPage(const Entry& entry, const Rect& page) {
  return page.Joined(entry.area) == page && entry.area.Size().x >= 1 && entry.area.Size().y >= 1;
}

/// The same index through the general reader, which names the file and line of what is wrong in it.
Index ReadAnyIndex(const Data& data) {
  Index index;
  for (const Data& size : data["pages"].Items()) {
    const std::vector<Data> numbers = size.Items();
    if (numbers.size() != 2 && numbers.size() != 3)
      size.Fail("a page has a width, a height, and maybe its band's rows");
    index.pages.emplace_back(numbers[0].As<float>(), numbers[1].As<float>());
    index.bandRows.push_back(numbers.size() == 3 ? numbers[2].As<int>() : 0);
  }
  for (const auto& [id, picture] : data["pictures"].Entries()) {
    Entry& entry = index.pictures.emplace_back();
    entry.id = id.Text();
    entry.page = picture.At("page").As<unsigned>();
    entry.area = picture.At("area").As<Rect>();
    entry.bounds = picture.At("bounds").As<Rect>();
    const auto [left, top, right, bottom] = picture["slices"].Or(std::array<float, 4>{});
    entry.slices = {left, top, right, bottom};
    entry.opaque = picture["opaque"].Or(false);
    if (const Data cover = picture["cover"]) {
      std::istringstream numbers(cover.Text());
      for (int corner = 0; numbers >> corner;) entry.cover.push_back(corner);
      if (!numbers.eof() || entry.cover.size() % 8 != 0) cover.Fail("a cover has eight whole numbers for each patch");
    }
    entry.core = picture["core"].Or(Rect());
    if (const Data cores = picture["cores"]) {
      std::istringstream numbers(cores.Text());
      for (int side = 0; numbers >> side;) entry.moreCores.push_back(side);
      if (!numbers.eof() || entry.moreCores.size() % 4 != 0) cores.Fail("cores have four whole numbers each");
    }
    entry.twinOf = picture["twin"].Or<std::string>("");
    const Rect whole{Vec2(0), entry.page < index.pages.size() ? index.pages[entry.page] : Vec2(0)};
    if (entry.page >= index.pages.size()) picture.At("page").Fail("there is no such page");
    if (!IsOnPage(entry, whole)) picture.At("area").Fail("the area is not on its page");
  }
  return index;
}

/// The index of that file: quickly where the baker wrote it and all is in order, otherwise through the general reader.
Index ReadIndex(const std::filesystem::path& path) {
  const std::string text = ReadWholeFile(path);
  std::optional<Index> index = BakedIndexReader(text).Read();
  const auto isSound = [&](const Entry& entry) {
    return entry.page < index->pages.size() && IsOnPage(entry, {Vec2(0), index->pages[entry.page]}) &&
           entry.cover.size() % 8 == 0 && entry.moreCores.size() % 4 == 0;
  };
  if (index && std::ranges::all_of(index->pictures, isSound)) return std::move(*index);
  return ReadAnyIndex(Data::Parse(text, path.string()));
}

std::vector<Picture::Patch> CoverOf(const Entry& entry) {
  std::vector<Picture::Patch> cover(entry.cover.size() / 8);
  const Vec2 size = entry.area.Size();
  for (size_t i = 0; i < entry.cover.size(); i += 2) {
    const Vec2 pixel(static_cast<float>(entry.cover[i]), static_cast<float>(entry.cover[i + 1]));
    cover[i / 8][i / 2 % 4] = {pixel.x / size.x, 1 - pixel.y / size.y};
  }
  return cover;
}

/// A core in fractions from the bottom left, as a picture takes it; empty where it does not lie within the area.
Rect CoreOf(const Entry& entry, const Rect& core) {
  const Vec2 size = entry.area.Size();
  if (!(core.min.x >= 0 && core.min.y >= 0 && core.max.x <= size.x && core.max.y <= size.y)) return {};
  if (!(core.min.x < core.max.x && core.min.y < core.max.y)) return {};
  return {{core.min.x / size.x, 1 - core.max.y / size.y}, {core.max.x / size.x, 1 - core.min.y / size.y}};
}

std::vector<Rect> MoreCoresOf(const Entry& entry) {
  std::vector<Rect> cores;
  for (size_t i = 0; i + 3 < entry.moreCores.size(); i += 4) {
    const auto side = [&](size_t at) { return static_cast<float>(entry.moreCores[i + at]); };
    const Rect core = CoreOf(entry, {{side(0), side(1)}, {side(2), side(3)}});
    if (core.min.x < core.max.x) cores.push_back(core);
  }
  return cores;
}

}  // namespace

Asset<Atlas> Atlas::Load(const ContentFile& file) {
  const std::filesystem::path path = IndexForThisScreen(file);
  Index index = ReadIndex(path);
  Pages pages;
  for (size_t i = 0; i < index.pages.size(); ++i) {
    const auto page = std::filesystem::path(path).replace_extension(fmt::format("{}.webp", pages.size()));
    pages.push_back(Texture::FromFile(page, index.pages[i], index.bandRows[i]));
    pages.back()->SetName(fmt::format("{}.{}", file.name, pages.size() - 1));
  }
  auto atlas = std::make_shared<Atlas>();
  for (Entry& entry : index.pictures) {
    std::vector<Picture::Patch> cover = CoverOf(entry);
    atlas->_pictures[entry.id] = {.name = file.name + "/" + entry.id,
                                  .texture = pages[entry.page],
                                  .area = entry.area,
                                  .bounds = entry.bounds,
                                  .slices = entry.slices,
                                  .opaque = entry.opaque,
                                  .cover = std::move(cover),
                                  .core = CoreOf(entry, entry.core),
                                  .moreCores = MoreCoresOf(entry),
                                  .twinOf = entry.twinOf};
  }
  for (const auto& [id, definition] : atlas->_pictures) {
    if (definition.twinOf.empty()) continue;
    atlas->_twins.push_back(std::make_shared<const Picture>(definition));
    Picture::AddTwin(atlas->_twins.back());
  }
  return atlas;
}

std::vector<std::string> Atlas::Ids(const ContentFile& file) {
  std::vector<std::string> ids;
  for (Entry& entry : ReadIndex(file.path).pictures) ids.push_back(std::move(entry.id));
  return ids;
}

const Picture::Definition* Atlas::Find(std::string_view id) const {
  const auto found = _pictures.find(id);
  return found == _pictures.end() ? nullptr : &found->second;
}

}  // namespace engine
