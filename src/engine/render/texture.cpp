#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <chrono>
#include <cstring>
#include <mutex>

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
  /// Whether they are let go once a picture is drawn.
  bool untilDrawn = false;
};

/// How long to wait for one page before looking whether another is ready.
constexpr std::chrono::microseconds kLookAgain{200};

/// The smaller copies of a page: the margins in an atlas allow no more than two.
constexpr int kSmallerCopies = 2;

/// The smaller copies that a worker is making from a page's file. They are made for one page at a time, so that
/// they hold no more than a band of one, and the driver, which holds a page twice while it makes room for them
/// beside it, has one page to hold twice in a frame.
struct SmallerCopiesUnderWay {
  std::shared_future<std::vector<Pixels>> copies;
};

/// Whether the work is done, or none is under way.
template <class Future>
bool IsReady(const Future& work, std::chrono::microseconds wait = {}) {
  return !work.valid() || work.wait_for(wait) == std::future_status::ready;
}

void LargestFirst(std::vector<Texture*>& pages) {
  StableSort(pages, [](const Texture* page) { return -page->Size().x * page->Size().y; });
}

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

std::vector<Pixels> SmallerCopies(const Pixels& page) {
  std::vector<Pixels> copies;
  for (int level = 1; level <= kSmallerCopies; ++level) copies.push_back(Halved(level == 1 ? page : copies.back()));
  return copies;
}

/// A band of a page: its file, and the rows that it holds.
struct Band {
  std::filesystem::path file;
  int top = 0;
  int rows = 0;
};

std::vector<Band> BandsOf(const std::filesystem::path& file, Vec2 size, int bandRows) {
  const int height = static_cast<int>(size.y);
  if (bandRows <= 0 || bandRows >= height) return {{file, 0, height}};
  std::vector<Band> bands;
  for (int top = 0; top < height; top += bandRows) {
    const std::string name =
        bands.empty() ? file.filename().string()
                      : fmt::format("{}-{}{}", file.stem().string(), bands.size(), file.extension().string());
    bands.push_back({file.parent_path() / name, top, std::min(bandRows, height - top)});
  }
  return bands;
}

/// Empty smaller copies of a page of this size, to be filled band by band.
std::vector<Pixels> EmptySmallerCopies(Vec2 size) {
  std::vector<Pixels> copies;
  for (int level = 1; level <= kSmallerCopies; ++level) {
    size = glm::max(Vec2(1), glm::floor(size / 2.f));
    copies.push_back(Pixels::Filled(static_cast<int>(size.x), static_cast<int>(size.y), kClear));
  }
  return copies;
}

/// Adds a band of a page to its smaller copies. Its top is a multiple of four, so that each pixel of a copy is the
/// mean of the same pixels as in the whole.
void AddToSmallerCopies(std::vector<Pixels>& copies, const Pixels& band, int top) {
  Pixels half;
  for (int level = 1; level <= kSmallerCopies; ++level) {
    half = Halved(level == 1 ? band : half);
    Pixels& copy = copies[level - 1];
    const int rows = std::min(half.height, copy.height - (top >> level));
    if (rows > 0) CopyRows(half, glm::ivec2(0), copy, glm::ivec2(0, top >> level), glm::ivec2(copy.width, rows));
  }
}

/// The smaller copies of a page from those of its bands.
std::vector<Pixels> SmallerCopies(const std::vector<Pixels>& bands, const std::vector<Band>& where) {
  if (bands.size() == 1) return SmallerCopies(bands.front());
  std::vector<Pixels> copies = EmptySmallerCopies(Vec2(bands.front().width, where.back().top + where.back().rows));
  for (size_t i = 0; i < bands.size(); ++i) AddToSmallerCopies(copies, bands[i], where[i].top);
  return copies;
}

/// The smaller copies of a page decoded anew from its file, a band at a time, so that no more than a band of the
/// whole page is held at once.
std::vector<Pixels> SmallerCopiesFromFile(const std::filesystem::path& file, Vec2 size, int bandRows) {
  const std::vector<Band> where = BandsOf(file, size, bandRows);
  if (where.size() == 1) return SmallerCopies(Premultiplied(DecodePage(file, size)));
  std::vector<Pixels> copies = EmptySmallerCopies(size);
  for (const Band& band : where) {
    AddToSmallerCopies(copies, Premultiplied(DecodePage(band.file, Vec2(size.x, band.rows))), band.top);
  }
  return copies;
}

/// The whole page, band by band.
Pixels DecodeWhole(const std::filesystem::path& file, Vec2 size, int bandRows) {
  const std::vector<Band> bands = BandsOf(file, size, bandRows);
  if (bands.size() == 1) return DecodePage(file, size);
  Pixels whole = Pixels::Filled(static_cast<int>(size.x), static_cast<int>(size.y), kClear);
  for (const Band& band : bands) {
    const Pixels part = DecodePage(band.file, Vec2(size.x, band.rows));
    CopyRows(part, glm::ivec2(0), whole, glm::ivec2(0, band.top), glm::ivec2(part.width, part.height));
  }
  return whole;
}

}  // namespace

/// The bands of a page as they are decoded side by side. The last to be done hands the page over.
struct Texture::Bands {
  explicit Bands(std::vector<Band> where) : where(std::move(where)), left(this->where.size()) {
    decoded.bands.resize(this->where.size());
  }

  void Decode(size_t band, float width, bool smaller) {
    std::exception_ptr fault;
    Pixels pixels;
    try {
      pixels = Premultiplied(DecodePage(where[band].file, Vec2(width, where[band].rows)));
    } catch (...) {
      fault = std::current_exception();
    }
    const std::scoped_lock lock(mutex);
    decoded.bands[band] = std::move(pixels);
    if (fault && !std::exchange(failed, true)) done.set_exception(fault);
    if (--left > 0 || failed) return;
    try {
      if (smaller) decoded.smaller = SmallerCopies(decoded.bands, where);
      done.set_value(std::move(decoded));
    } catch (...) {
      done.set_exception(std::current_exception());
    }
  }

  const std::vector<Band> where;
  std::mutex mutex;
  Decoded decoded;
  size_t left;
  bool failed = false;
  std::promise<Decoded> done;
};

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, Vec2 size, int bandRows) {
  auto texture = std::make_shared<Texture>();
  texture->_size = size;
  texture->_file = std::move(file);
  texture->_bandRows = bandRows;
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
  decoding.untilDrawn = false;
  if (hold) return;
  // The largest first, so that the last to be done is a small one and the workers finish together.
  std::vector<std::shared_ptr<Texture>> waiting;
  std::vector<Texture*> order;
  for (const std::weak_ptr<Texture>& each : decoding.pages) {
    if (auto page = each.lock(); page && page->IsHeld()) order.push_back(waiting.emplace_back(std::move(page)).get());
  }
  LargestFirst(order);
  for (Texture* page : order) page->StartDecoding();
}

void Texture::HoldDecodingUntilDrawn() {
  HoldDecoding(true);
  Global<DecodingPages>().untilDrawn = true;
}

void Texture::PictureDrawn() {
  if (Global<DecodingPages>().untilDrawn) HoldDecoding(false);
}

void Texture::Upload(std::vector<Texture*> pages, const std::vector<Texture*>& drawnSmall) {
  std::ranges::sort(pages);
  pages.erase(std::ranges::unique(pages).begin(), pages.end());
  LargestFirst(pages);
  // A page that is yet to be decoded has its smaller copies made with it; one that is uploaded has them made afresh
  // from its file, and given in a frame that draws it once they are done.
  for (Texture* page : drawnSmall) {
    if (page->IsHeld()) page->BeginSmallerCopies();
  }
  for (Texture* page : pages) page->StartDecoding();
  const std::vector<Texture*> drawn = pages;
  // Each goes to the graphics card as soon as it is ready, while the others are still decoding. The last begun, the
  // smallest, is the one likeliest to be done next.
  while (!pages.empty()) {
    const auto ready = std::ranges::find_if(pages, [](const Texture* page) { return IsReady(page->_decoding); });
    if (ready == pages.end()) {
      // Rather than wait, the graphics card's copy of the largest still under way is made, empty: making one costs
      // about as much as filling it.
      const auto unmade = std::ranges::find_if(pages, [](const Texture* page) { return !page->_handle; });
      if (unmade != pages.end()) {
        Guarded("Loading a picture", [page = *unmade] { page->MakeHandle(); });
      } else {
        IsReady(pages.back()->_decoding, kLookAgain);
      }
      continue;
    }
    (*ready)->Upload();
    pages.erase(ready);
  }
  for (Texture* page : drawn) page->GiveMadeSmallerCopies();
  auto& underWay = Global<SmallerCopiesUnderWay>().copies;
  if (IsReady(underWay)) underWay = {};
  // Not while pages are still being decoded, so that their memory and that of the copies is not held at once.
  const bool loading = std::ranges::any_of(Global<DecodingPages>().pages, [](const std::weak_ptr<Texture>& each) {
    const auto page = each.lock();
    return page && (page->IsHeld() || page->_decoding.valid());
  });
  if (loading) return;
  for (Texture* page : drawnSmall) page->BeginSmallerCopies();
}

void Texture::UploadDecoded() {
  std::erase_if(Global<DecodingPages>().pages, [](const std::weak_ptr<Texture>& each) {
    const auto page = each.lock();
    if (page && page->IsHeld()) return false;
    if (!page || !page->_decoding.valid()) return true;
    if (page->_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    page->Upload();
    return true;
  });
}

Pixels Texture::Read(const Rect& area) const {
  return _file.empty() ? Cut(_pixels, area) : Cut(DecodeWhole(_file, _size, _bandRows), area);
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
  const auto bands = std::make_shared<Bands>(BandsOf(_file, _size, _bandRows));
  _decoding = bands->done.get_future();
  for (size_t band = 0; band < bands->where.size(); ++band) {
    RunInBackground(
        [bands, band, width = _size.x, smaller = _makesSmallerCopies] { bands->Decode(band, width, smaller); });
  }
}

void Texture::Upload() {
  StartDecoding();
  if (!_decoding.valid() && !_unsent) return;
  const bool loaded = Guarded("Loading a picture", [this] {
    const ProfileSection section("page upload", _file.filename().string());
    if (_decoding.valid()) {
      Decoded decoded = std::exchange(_decoding, {}).get();
      for (size_t band = 0; band < decoded.bands.size(); ++band) {
        Send(std::exchange(decoded.bands[band], {}), Vec2(0, static_cast<float>(band) * _bandRows));
      }
      if (!decoded.smaller.empty()) GiveSmallerCopies(decoded.smaller);
    }
    const auto area = std::exchange(_unsent, std::nullopt);
    if (!area) return;
    if (_opaque && *area == Rect{Vec2(0), _size}) {
      Send(_pixels, Vec2(0));
    } else {
      Send(Premultiplied(Cut(_pixels, *area)), area->min);
    }
  });
  // A page that could not be decoded is never drawn, though its copy on the graphics card may have been made.
  if (!loaded && !_file.empty()) _handle.reset();
}

void Texture::BeginSmallerCopies() {
  if (IsHeld()) _makesSmallerCopies = true;
  auto& underWay = Global<SmallerCopiesUnderWay>().copies;
  if (_file.empty() || !_handle || _hasSmallerCopies || _makingSmallerCopies.valid() || underWay.valid()) return;
  _makingSmallerCopies = RunInBackground([file = _file, size = _size, bandRows = _bandRows] {
                           return SmallerCopiesFromFile(file, size, bandRows);
                         }).share();
  underWay = _makingSmallerCopies;
}

void Texture::GiveMadeSmallerCopies() {
  if (!_handle || !_makingSmallerCopies.valid() || !IsReady(_makingSmallerCopies)) return;
  // Those that cannot be made are logged once, and the page is drawn as it is.
  Guarded("Loading a picture", [this] { GiveSmallerCopies(std::exchange(_makingSmallerCopies, {}).get()); });
  _hasSmallerCopies = true;
}

void Texture::GiveSmallerCopies(const std::vector<Pixels>& copies) {
  constexpr float kSharpness = -0.5f;  // takes a copy only where it need not be enlarged
  if (std::exchange(_hasSmallerCopies, true)) return;
  const ProfileSection section("smaller copies", _file.filename().string());
  // SDL does not offer this, so it is asked of OpenGL itself. The copies are made here rather than by the driver,
  // whose own way costs a software driver a tenth of a second the first time.
  const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
  const auto store = reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"));
  const auto give = reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"));
  if (!set || !store || !give || SDL_GL_BindTexture(Handle(), nullptr, nullptr) != 0) return;
  store(GL_UNPACK_ROW_LENGTH, 0);
  store(GL_UNPACK_ALIGNMENT, 1);
  for (size_t level = 0; level < copies.size(); ++level) {
    const Pixels& copy = copies[level];
    give(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA8, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
         copy.rgba.data());
  }
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(copies.size()));
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpness);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  SDL_GL_UnbindTexture(Handle());
}

void Texture::MakeHandle() {
  if (_handle) return;
  _graphics = Graphics::Get().shared_from_this();
  SDL_Texture* made = SDL_CreateTexture(_graphics->GetRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        static_cast<int>(_size.x), static_cast<int>(_size.y));
  if (!made) throw std::runtime_error(SDL_GetError());
  _handle.reset(made, SDL_DestroyTexture);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
}

void Texture::Send(const Pixels& premultiplied, Vec2 corner) {
  MakeHandle();
  const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), premultiplied.width,
                      premultiplied.height};
  SDL_UpdateTexture(Handle(), &area, premultiplied.rgba.data(), premultiplied.width * Pixels::kChannels);
}

}  // namespace engine
