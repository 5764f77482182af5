#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

#include "engine/app.h"
#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/core/frame_profile.h"
#include "engine/core/global.h"
#include "engine/core/stable_sort.h"
#include "engine/core/threads.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

struct DecodingPages {
  std::vector<std::weak_ptr<Texture>> pages;
  bool held = false;
};

Vec2 SizeOf(const Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * Pixels::kChannels) {
    throw std::invalid_argument("the pixels do not match their width and height");
  }
  return Vec2(pixels.width, pixels.height);
}

Pixels DecodePage(const std::filesystem::path& file, Vec2 size) {
  Pixels pixels = Pixels::Decode(ReadWholeFile(file), file.string());
  if (SizeOf(pixels) != size) throw ContentError(file.string(), "is not of the size that its atlas gives");
  return pixels;
}

uint32_t WordAt(const uint8_t* bytes) {
  uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

Pixels Premultiplied(Pixels pixels) {
  // A pixel at a time as one word, with no division or branch, so that the loop is vectorised: it is a good part of
  // the time that a page takes to decode. With t = c·a + 128, (t + t / 256) / 256 is c·a / 255 rounded.
  for (uint8_t* pixel = pixels.rgba.data(); pixel < pixels.rgba.data() + pixels.rgba.size(); pixel += 4) {
    const uint32_t rgba = WordAt(pixel);
    const uint32_t alpha = rgba >> 24;
    uint32_t multiplied = rgba & 0xff000000U;
    for (int shift = 0; shift < 24; shift += 8) {
      const uint32_t t = ((rgba >> shift) & 0xffU) * alpha + 128;
      multiplied |= ((t + (t >> 8)) >> 8) << shift;
    }
    std::memcpy(pixel, &multiplied, sizeof multiplied);
  }
  return pixels;
}

void CopyRows(const Pixels& from, glm::ivec2 source, Pixels& to, glm::ivec2 target, glm::ivec2 size) {
  for (int row = 0; row < size.y; ++row) {
    std::copy_n(&from.rgba[((source.y + row) * from.width + source.x) * Pixels::kChannels], size.x * Pixels::kChannels,
                &to.rgba[((target.y + row) * to.width + target.x) * Pixels::kChannels]);
  }
}

Pixels Cut(const Pixels& whole, const Rect& area) {
  const glm::ivec2 size(area.Size());
  Pixels part = Pixels::Filled(size.x, size.y, kClear);
  CopyRows(whole, glm::ivec2(area.min), part, glm::ivec2(0), size);
  return part;
}

/// A pixel's four channels, each in sixteen bits of its own, with room to add four pixels.
uint64_t Spread(const uint8_t* pixel) {
  const uint64_t rgba = WordAt(pixel);
  return (rgba & 0x00ff00ffU) | ((rgba & 0xff00ff00U) << 24);
}

/// Half the size each way, at least a pixel, each pixel the mean of the four that it stands for.
Pixels Halved(const Pixels& whole) {
  Pixels half = Pixels::Filled(std::max(1, whole.width / 2), std::max(1, whole.height / 2), kClear);
  constexpr int kStep = Pixels::kChannels;
  const int right = std::min(1, whole.width - 1) * kStep;
  const int below = std::min(1, whole.height - 1) * whole.width * kStep;
  uint8_t* to = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* from = &whole.rgba[2 * y * whole.width * kStep];
    for (int x = 0; x < half.width; ++x, from += 2 * kStep, to += kStep) {
      // All four channels at once: each sum and its rounding stay within its own sixteen bits.
      const uint64_t sum = Spread(from) + Spread(from + right) + Spread(from + below) + Spread(from + below + right) +
                           0x0002000200020002U;
      const uint64_t mean = (sum >> 2) & 0x00ff00ff00ff00ffU;
      const auto rgba = static_cast<uint32_t>((mean & 0x00ff00ffU) | ((mean >> 24) & 0xff00ff00U));
      std::memcpy(to, &rgba, sizeof rgba);
    }
  }
  return half;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, Vec2 size) {
  auto texture = std::make_shared<Texture>();
  texture->_size = size;
  texture->_file = std::move(file);
  if (App::Options().mode == RunMode::Live || Graphics::IsOpen()) {
    if (!Global<DecodingPages>().held) texture->StartDecoding();
    Global<DecodingPages>().pages.push_back(texture);
  }
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels) {
  auto texture = std::make_shared<Texture>();
  texture->Replace(std::move(pixels));
  return texture;
}

void Texture::HoldDecoding(bool hold) {
  auto& decoding = Global<DecodingPages>();
  decoding.held = hold;
  if (hold) return;
  // The largest first, so that the last to be done is a small one and the workers finish together.
  std::vector<std::shared_ptr<Texture>> waiting;
  for (const std::weak_ptr<Texture>& each : decoding.pages) {
    if (auto page = each.lock(); page && !page->_hasStartedDecoding) waiting.push_back(std::move(page));
  }
  StableSort(waiting, [](const auto& page) { return -page->_size.x * page->_size.y; });
  for (const auto& page : waiting) page->StartDecoding();
}

void Texture::UploadDecoded() {
  std::erase_if(Global<DecodingPages>().pages, [](const std::weak_ptr<Texture>& each) {
    const auto page = each.lock();
    if (page && !page->_hasStartedDecoding) return false;
    if (!page || !page->_decoding.valid()) return true;
    if (page->_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    page->Upload();
    return true;
  });
}

Pixels Texture::Read(const Rect& area) const {
  return _file.empty() ? Cut(_pixels, area) : Cut(DecodePage(_file, _size), area);
}

void Texture::Write(Vec2 corner, const Pixels& patch) {
  const Rect area{corner, corner + SizeOf(patch)};
  const Rect kept{Vec2(0), Vec2(_pixels.width, _pixels.height)};
  if (kept.Joined(area) != kept) throw std::out_of_range("the patch lies outside the texture's pixels");
  CopyRows(patch, glm::ivec2(0), _pixels, glm::ivec2(corner), glm::ivec2(area.Size()));
  _opaque = false;
  _unsent = _unsent.value_or(area).Joined(area);
}

Pixels Texture::Replace(Pixels pixels, bool opaque) {
  if (std::exchange(_size, SizeOf(pixels)) != SizeOf(pixels)) _handle.reset();
  _opaque = opaque;
  _unsent = Rect{Vec2(0), _size};
  return std::exchange(_pixels, std::move(pixels));
}

void Texture::Clear() {
  std::ranges::fill(_pixels.rgba, 0);
  _opaque = false;
  _unsent = Rect{Vec2(0), _size};
}

void Texture::StartDecoding() {
  if (_file.empty() || std::exchange(_hasStartedDecoding, true)) return;
  _decoding = RunInBackground([file = _file, size = _size] { return Premultiplied(DecodePage(file, size)); });
}

void Texture::Upload() {
  StartDecoding();
  if (!_decoding.valid() && !_unsent) return;
  Guarded("Loading a picture", [this] {
    const ProfileSection section("page upload", _file.filename().string());
    if (_decoding.valid()) Send(std::exchange(_decoding, {}).get(), Vec2(0));
    const auto area = std::exchange(_unsent, std::nullopt);
    if (!area) return;
    if (_opaque && *area == Rect{Vec2(0), _size}) {
      Send(_pixels, Vec2(0));
    } else {
      Send(Premultiplied(Cut(_pixels, *area)), area->min);
    }
  });
}

void Texture::AddSmallerCopies() {
  constexpr int kCopies = 2;           // the margins in an atlas allow no more
  constexpr float kSharpness = -0.5f;  // takes a copy only where it need not be enlarged
  if (_file.empty() || !_handle || std::exchange(_hasSmallerCopies, true)) return;
  const ProfileSection section("smaller copies", _file.filename().string());
  // SDL does not offer this, so it is asked of OpenGL itself. The copies are made here rather than by the driver,
  // whose own way costs a software driver a tenth of a second the first time.
  const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
  const auto store = reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"));
  const auto read = reinterpret_cast<decltype(&glGetTexImage)>(SDL_GL_GetProcAddress("glGetTexImage"));
  const auto give = reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"));
  if (!set || !store || !read || !give || SDL_GL_BindTexture(Handle(), nullptr, nullptr) != 0) return;
  for (const GLenum setting : {GL_PACK_ROW_LENGTH, GL_UNPACK_ROW_LENGTH}) store(setting, 0);
  for (const GLenum setting : {GL_PACK_ALIGNMENT, GL_UNPACK_ALIGNMENT}) store(setting, 1);
  Pixels copy = Pixels::Filled(static_cast<int>(_size.x), static_cast<int>(_size.y), kClear);
  read(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, copy.rgba.data());
  for (int level = 1; level <= kCopies; ++level) {
    copy = Halved(copy);
    give(GL_TEXTURE_2D, level, GL_RGBA8, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, copy.rgba.data());
  }
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kCopies);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpness);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  SDL_GL_UnbindTexture(Handle());
}

void Texture::Send(const Pixels& premultiplied, Vec2 corner) {
  if (!_handle) {
    _graphics = Graphics::Get().shared_from_this();
    SDL_Texture* made = SDL_CreateTexture(_graphics->GetRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          static_cast<int>(_size.x), static_cast<int>(_size.y));
    if (!made) throw std::runtime_error(SDL_GetError());
    _handle.reset(made, SDL_DestroyTexture);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  }
  const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), premultiplied.width,
                      premultiplied.height};
  SDL_UpdateTexture(Handle(), &area, premultiplied.rgba.data(), premultiplied.width * Pixels::kChannels);
}

}  // namespace engine
