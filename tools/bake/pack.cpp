#include "bake/pack.h"

#include <webp/decode.h>

#include <algorithm>
#include <bit>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "bake/bitmap.h"
#include "bake/parallel.h"
#include "engine/content/content_files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPage = ".webp";

std::set<fs::path> PagesUnder(const fs::path& folder) {
  std::set<fs::path> pages;
  if (!fs::is_directory(folder)) return pages;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == kPage)
      pages.insert(entry.path().lexically_relative(folder));
  }
  return pages;
}

/// The page's pixels, as bytes B, G, R, A, which on a little-endian machine are the encoder's 0xAARRGGBB.
std::vector<uint32_t> Decode(const fs::path& page, int& width, int& height) {
  const std::string bytes = engine::ReadWholeFile(page);
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  std::vector<uint32_t> pixels;
  if (WebPGetInfo(data, bytes.size(), &width, &height)) {
    pixels.resize(static_cast<size_t>(width) * height);
    auto* into = reinterpret_cast<uint8_t*>(pixels.data());
    if (WebPDecodeBGRAInto(data, bytes.size(), into, pixels.size() * 4, width * 4)) return pixels;
  }
  throw std::runtime_error("cannot decode the page " + page.string());
}

/// Whether the two show the same: the encoder may change the colour of a pixel that cannot be seen.
bool LookAlike(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  constexpr uint32_t kAlpha = 0xff000000;
  return std::ranges::equal(a, b,
                            [](uint32_t x, uint32_t y) { return (x & kAlpha) == 0 ? (y & kAlpha) == 0 : x == y; });
}

void Repack(const fs::path& page, const fs::path& copy) {
  int width = 0;
  int height = 0;
  const std::vector<uint32_t> pixels = Decode(page, width, height);
  // Written whole under another name first, so that an interrupted run never leaves a copy that looks up to date.
  fs::create_directories(copy.parent_path());
  const fs::path part = fs::path(copy) += ".part";
  WriteWebP(part, pixels, width, height, kSmallestEffort);
  if (!LookAlike(Decode(part, width, height), pixels)) {
    throw std::runtime_error("the packed copy of " + page.string() + " does not show the same");
  }
  fs::rename(part, copy);
}

}  // namespace

void PackPages(const fs::path& baked, const fs::path& packed) {
  static_assert(std::endian::native == std::endian::little, "the pixels are read as bytes");
  const std::set<fs::path> pages = PagesUnder(baked);
  for (const fs::path& gone : PagesUnder(packed)) {
    if (!pages.contains(gone)) fs::remove(packed / gone);
  }

  std::vector<fs::path> stale;
  for (const fs::path& page : pages) {
    std::error_code missing;
    const auto copied = fs::last_write_time(packed / page, missing);
    if (missing || copied < fs::last_write_time(baked / page)) stale.push_back(page);
  }
  std::mutex faultLock;
  std::string fault;
  ForEachInParallel(stale.size(), [&](size_t i) {
    try {
      Repack(baked / stale[i], packed / stale[i]);
    } catch (const std::exception& error) {
      const std::scoped_lock lock(faultLock);
      fault = error.what();
    }
  });
  if (!fault.empty()) throw std::runtime_error(fault);
}

}  // namespace bake
