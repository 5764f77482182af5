#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace bake {

/// A rectangle of whole pixels, from the top left.
struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Pixels as cairo draws them: premultiplied 0xAARRGGBB, the top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  uint32_t& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
  uint32_t At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

  /// The rectangle around all that is not clear; without width when there is nothing.
  Area Ink() const;
  bool IsOpaque() const;
  /// A part of it. What lies outside is clear.
  Bitmap Cut(const Area& area) const;
  /// With a margin that carries its edges on, so that filtering never reaches a neighbour in the atlas.
  /// A tile's margin comes from the opposite side wherever the two edges continue each other.
  Bitmap Padded(int margin, bool tile) const;
  void Paste(const Bitmap& other, int x, int y);

  /// Writes a lossless WebP file, quickly.
  void Save(const std::filesystem::path& file) const;

 private:
  bool EdgesMeet(bool sideways) const;

  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _pixels;
};

/// From 0 to 9: how hard a lossless WebP encoder works. The highest takes some forty times as long as the lowest for
/// files a third smaller, which the game decodes as quickly.
inline constexpr int kQuickEffort = 1;
inline constexpr int kSmallestEffort = 9;

/// Writes straight 0xAARRGGBB pixels, the top row first, as a lossless WebP file.
void WriteWebP(const std::filesystem::path& file, std::span<const uint32_t> pixels, int width, int height, int effort);

}  // namespace bake
