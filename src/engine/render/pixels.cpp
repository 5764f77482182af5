#include "engine/render/pixels.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <webp/decode.h>

#include <fstream>

#include "engine/content/content_error.h"
#include "engine/core/math.h"

namespace engine {
namespace {

/// A few bytes can claim any size; no honest picture of this game is larger.
constexpr int kMaxSide = 4096;

Pixels Blank(int width, int height) {
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * Pixels::kChannels)};
}

/// The PNG decoder reserves room for a chunk on its word before it reads it, so that a few bytes could ask for
/// gigabytes. A PNG is a signature and then chunks: a length, a type, that many bytes and a checksum. The decoder
/// takes the word of a chunk whose length and type are there, even if nothing follows them.
bool PngChunksFit(std::string_view png) {
  constexpr size_t kSignature = 8;
  constexpr size_t kLengthAndType = 8;
  constexpr size_t kFraming = kLengthAndType + 4;
  for (size_t at = kSignature; at + kLengthAndType <= png.size();) {
    size_t length = 0;
    for (size_t i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(png[at + i]);
    if (png.size() - at < kFraming || length > png.size() - at - kFraming) return false;
    at += kFraming + length;
  }
  return true;
}

size_t IndexOf(const Pixels& pixels, int x, int y) {
  if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) {
    throw std::out_of_range(fmt::format("({}, {}) is outside {} by {} pixels", x, y, pixels.width, pixels.height));
  }
  return (static_cast<size_t>(pixels.height - 1 - y) * pixels.width + x) * Pixels::kChannels;
}

}  // namespace

Pixels Pixels::Filled(int width, int height, Color color) {
  Pixels pixels = Blank(width, height);
  if (color == kClear) return pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.Set(x, y, color);
  }
  return pixels;
}

Pixels Pixels::Decode(std::string_view bytes, std::string_view source) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  const bool isWebp = WebPGetInfo(data, size, &width, &height);
  const bool isPngOrJpeg = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
  if (!isWebp && !(isPngOrJpeg && stbi_info_from_memory(data, size, &width, &height, nullptr))) {
    throw ContentError(source, "is not a WebP, PNG or JPEG picture");
  }
  if (width > kMaxSide || height > kMaxSide) throw ContentError(source, "the picture is too large");
  if (bytes.starts_with("\x89PNG") && !PngChunksFit(bytes))
    throw ContentError(source, "a part of the PNG runs past its end");

  Pixels pixels = Blank(width, height);
  if (isWebp) {
    if (WebPDecodeRGBAInto(data, size, pixels.rgba.data(), pixels.rgba.size(), width * kChannels)) return pixels;
  } else {
    const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (decoded && width == pixels.width && height == pixels.height) {
      std::copy_n(decoded.get(), pixels.rgba.size(), pixels.rgba.begin());
      return pixels;
    }
  }
  throw ContentError(source, "the picture is damaged");
}

Color Pixels::At(int x, int y) const {
  const uint8_t* pixel = &rgba.at(IndexOf(*this, x, y));
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Pixels::Set(int x, int y, Color color) {
  size_t index = IndexOf(*this, x, y);
  for (const float part : {color.r, color.g, color.b, color.a}) rgba.at(index++) = ToByte(part);
}

void Pixels::SavePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
  };
  if (!stbi_write_png_to_func(write, &out, width, height, kChannels, rgba.data(), width * kChannels) || !out.flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace engine
