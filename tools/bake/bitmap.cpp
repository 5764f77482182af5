/*
 * Measures, cuts, pads and pastes grids of premultiplied pixels, and writes them as lossless WebP.
 * Cut is a Paste at a negative offset into a clear bitmap, so it relies on the clipping there,
 * while Padded lets a tile's margin wrap only along an axis where EdgesMeet finds a match. Save
 * straightens the colours first, because WriteWebP hands its pixels to the encoder unchanged.
 */
#include "bake/bitmap.h"

#include <webp/encode.h>

#include <algorithm>
#include <fstream>

namespace bake {
namespace {

/// The mean difference, in steps of a channel, up to which two edges count as the same.
constexpr int kSeamTolerance = 12;
/// Edges that fall between pixels leave a trace of transparency, which does not count.
constexpr uint32_t kNearlyOpaque = 240;

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xff; }
uint32_t Alpha(uint32_t pixel) { return Channel(pixel, 24); }

// Divides each colour by alpha, rounded to nearest: 64 under alpha 128 gives (64 * 255 + 64) / 128
// = 128. The early return also keeps a zero alpha out of the division.
uint32_t Straightened(uint32_t pixel) {
  const uint32_t alpha = Alpha(pixel);
  if (alpha == 0 || alpha == 255) return pixel;
  uint32_t straight = alpha << 24;
  for (const int shift : {0, 8, 16}) {
    // A channel above its alpha would pass 255 and spill into the next channel without the cap.
    straight |= std::min(255U, (Channel(pixel, shift) * 255 + alpha / 2) / alpha) << shift;
  }
  return straight;
}

int Difference(uint32_t a, uint32_t b) {
  int most = 0;
  for (const int shift : {0, 8, 16, 24}) {
    most = std::max(most, std::abs(static_cast<int>(Channel(a, shift)) - static_cast<int>(Channel(b, shift))));
  }
  return most;
}

// The second remainder is there because C++ keeps the sign of the first: -1 of 10 gives -1, then
// 9. Without wrapping, -1 becomes 0, which repeats the edge. The count must be above zero.
int Inside(int index, int count, bool wrap) {
  return wrap ? (index % count + count) % count : std::clamp(index, 0, count - 1);
}

}  // namespace

Area Bitmap::Ink() const {
  // Right and bottom are exclusive, so any ink makes right at least 1, and 0 can stand for none
  // found.
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (Alpha(At(x, y)) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Area() : Area{left, top, right - left, bottom - top};
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(_pixels, [](uint32_t pixel) { return Alpha(pixel) >= kNearlyOpaque; });
}

Bitmap Bitmap::Cut(const Area& area) const {
  Bitmap part(area.width, area.height);
  part.Paste(*this, -area.x, -area.y);
  return part;
}

// Compares the first and last columns when sideways, else the first and last rows. The sum is held
// against the tolerance times the length: 100 pixels may differ by 1200 in all, so a few strong
// mismatches pass among many equal pixels.
bool Bitmap::EdgesMeet(bool sideways) const {
  const int length = sideways ? _height : _width;
  int sum = 0;
  for (int i = 0; i < length; ++i) {
    sum += sideways ? Difference(At(0, i), At(_width - 1, i)) : Difference(At(i, 0), At(i, _height - 1));
  }
  return sum <= kSeamTolerance * length;
}

Bitmap Bitmap::Padded(int margin, bool tile) const {
  const bool wrapX = tile && EdgesMeet(true);
  const bool wrapY = tile && EdgesMeet(false);
  Bitmap padded(_width + 2 * margin, _height + 2 * margin);
  for (int y = 0; y < padded._height; ++y) {
    for (int x = 0; x < padded._width; ++x) {
      padded.At(x, y) = At(Inside(x - margin, _width, wrapX), Inside(y - margin, _height, wrapY));
    }
  }
  return padded;
}

// Replaces pixels, alpha included, without blending. The loop bounds clip to both bitmaps, so
// offsets may be negative.
void Bitmap::Paste(const Bitmap& other, int x, int y) {
  for (int row = std::max(y, 0); row < std::min(y + other._height, _height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + other._width, _width); ++column) {
      At(column, row) = other.At(column - x, row - y);
    }
  }
}

void Bitmap::Save(const std::filesystem::path& file) const {
  std::vector<uint32_t> straight(_pixels.size());
  std::ranges::transform(_pixels, straight.begin(), Straightened);
  WriteWebP(file, straight, _width, _height, kQuickEffort);
}

void WriteWebP(const std::filesystem::path& file, std::span<const uint32_t> pixels, int width, int height, int effort) {
  std::ofstream out(file, std::ios::binary);
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, effort) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("the WebP library is not the one that was compiled against");
  }
  picture.use_argb = 1;
  picture.width = picture.argb_stride = width;
  picture.height = height;
  // The encoder only reads them.
  picture.argb = const_cast<uint32_t*>(pixels.data());
  picture.custom_ptr = &out;
  picture.writer = [](const uint8_t* bytes, size_t size, const WebPPicture* from) -> int {
    return static_cast<std::ofstream*>(from->custom_ptr)
        ->write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size))
        .good();
  };
  const bool written = WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  // The flush brings out write errors that the stream's buffer still held back.
  if (!written || !out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
