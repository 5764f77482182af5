#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A part of a colour as 0 to 255.
constexpr uint8_t ToByte(float part) {
  // The part is above zero where the half is added, so truncating rounds to the nearest.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return part >= 1 ? 255 : part > 0 ? static_cast<uint8_t>(part * 255 + 0.5f) : 0;
}

/// A grid of colours in memory, with straight alpha.
struct Pixels {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  /// Red, green, blue and alpha of each pixel, the top row first.
  std::vector<uint8_t> rgba;

  static Pixels Filled(int width, int height, Color color);
  /// From the bytes of a WebP, PNG or JPEG file. Throws a `ContentError` that names `source` when they are none.
  static Pixels Decode(std::string_view bytes, std::string_view source);

  /// The colour at a place counted from the bottom left, like a screen point. Throws outside the grid.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
