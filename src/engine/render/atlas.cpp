#include "engine/render/atlas.h"

#include <sstream>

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

Pages ReadPages(const Data& sizes, const std::filesystem::path& index) {
  Pages pages;
  for (const Data& size : sizes.Items()) {
    const auto file = std::filesystem::path(index).replace_extension(fmt::format("{}.webp", pages.size()));
    pages.push_back(Texture::FromFile(file, size.As<Vec2>()));
  }
  return pages;
}

std::vector<Picture::Patch> ReadCover(const Data& data, Vec2 size) {
  std::vector<Picture::Patch> cover;
  if (!data) return cover;
  for (std::istringstream numbers(data.Text()); !numbers.eof();) {
    for (Vec2& corner : cover.emplace_back()) {
      glm::ivec2 pixel;
      if (!(numbers >> pixel.x >> pixel.y)) data.Fail("a cover has eight whole numbers for each patch");
      corner = {static_cast<float>(pixel.x) / size.x, 1 - static_cast<float>(pixel.y) / size.y};
    }
  }
  return cover;
}

Picture::Definition ReadPicture(std::string name, const Data& data, const Pages& pages) {
  const unsigned page = data.At("page").As<unsigned>();
  if (page >= pages.size()) data.Fail("there is no such page");
  const Rect area = data.At("area").As<Rect>();
  const Rect whole{Vec2(0), pages[page]->Size()};
  if (whole.Joined(area) != whole || area.Size().x < 1 || area.Size().y < 1) data.Fail("the area is not on its page");
  const auto [left, top, right, bottom] = data["slices"].Or(std::array<float, 4>{});
  return {.name = std::move(name),
          .texture = pages[page],
          .area = area,
          .bounds = data.At("bounds").As<Rect>(),
          .slices = {left, top, right, bottom},
          .opaque = data["opaque"].Or(false),
          .cover = ReadCover(data["cover"], area.Size())};
}

}  // namespace

Asset<Atlas> Atlas::Load(const ContentFile& file) {
  const std::filesystem::path path = IndexForThisScreen(file);
  const Data index = Data::ReadFile(path);
  const Pages pages = ReadPages(index["pages"], path);
  auto atlas = std::make_shared<Atlas>();
  for (const auto& [id, picture] : index["pictures"].Entries()) {
    atlas->_pictures[id.Text()] = ReadPicture(file.name + "/" + id.Text(), picture, pages);
  }
  return atlas;
}

std::vector<std::string> Atlas::Ids(const ContentFile& file) {
  std::vector<std::string> ids;
  for (const Data::Entry& entry : Data::ReadFile(file.path)["pictures"].Entries()) ids.push_back(entry.key.Text());
  return ids;
}

const Picture::Definition* Atlas::Find(std::string_view id) const {
  const auto found = _pictures.find(id);
  return found == _pictures.end() ? nullptr : &found->second;
}

}  // namespace engine
