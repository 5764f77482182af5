#include "engine/render/fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <bit>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/core/threads.h"
#include "engine/render/unicode.h"

namespace engine {
namespace {

// Where Debian puts them. Asking the system's list of fonts takes longer than a first scene may.
constexpr const char* kRegularFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
/// Large enough for whole pixels to measure finely.
constexpr int kMeasuringSize = 256;

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* held) { Release(held); })>;

/// Spaces around a text keep letters that overhang from moving its origin.
std::string Spaced(const std::string& text) { return " " + text + " "; }

int WidthOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

/// How far below the top of a rendering the baseline lies: a tall letter pushes it down.
int BaselineOf(TTF_Font* font, std::string_view text) {
  int baseline = TTF_FontAscent(font);
  while (!text.empty()) {
    int top = 0;
    TTF_GlyphMetrics32(font, TakeCharacter(text), nullptr, nullptr, nullptr, &top, nullptr);
    baseline = std::max(baseline, top);
  }
  return baseline;
}

/// The surface's pixels: each holds its alpha in the top byte, above a colour that is the same for all.
class SurfaceRows {
 public:
  explicit SurfaceRows(const SDL_Surface& surface) : _surface(surface) {}

  const Uint32* Row(int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(_surface.pixels) + y * _surface.pitch);
  }
  /// Whether any of the pixels from `x` up to `end` of the row is not clear. One test for the lot, which the compiler
  /// does several pixels at a time: most of a rendering is clear.
  bool Inked(int y, int x, int end) const {
    Uint32 any = 0;
    for (const Uint32* row = Row(y); x < end; ++x) any |= row[x];
    return (any & kAlpha) != 0;
  }

  static constexpr Uint32 kAlpha = 0xff000000U;

 private:
  const SDL_Surface& _surface;
};

/// The letters on the surface, with one clear pixel around them.
Fonts::Rendering CutOut(const SDL_Surface& surface, Vec2 origin) {
  static_assert(std::endian::native == std::endian::little, "a pixel's bytes are read as a word");
  const SurfaceRows rows(surface);
  int top = 0;
  while (top < surface.h && !rows.Inked(top, 0, surface.w)) ++top;
  if (top == surface.h) return {};
  int bottom = surface.h - 1;
  while (!rows.Inked(bottom, 0, surface.w)) --bottom;
  // Each row need only be searched beyond the ink already found in the rows above it.
  int left = surface.w;
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const Uint32* row = rows.Row(y);
    for (int x = 0; x < left; ++x) {
      if ((row[x] & SurfaceRows::kAlpha) != 0) left = x;
    }
    for (int x = surface.w - 1; x > right; --x) {
      if ((row[x] & SurfaceRows::kAlpha) != 0) right = x;
    }
  }

  const glm::ivec2 first(left, top);
  const glm::ivec2 size = glm::ivec2(right, bottom) - first + 3;
  Pixels pixels = Pixels::Filled(size.x, size.y, kClear);
  for (int y = top; y <= bottom; ++y) {
    // White, with the surface's alpha; both are rows from the top. A white pixel's bytes, as one word, are its alpha
    // over ones.
    uint8_t* to = &pixels.rgba[(static_cast<size_t>(y - top + 1) * size.x + 1) * Pixels::kChannels];
    const Uint32* from = rows.Row(y);
    for (int x = left; x <= right; ++x, to += Pixels::kChannels) {
      const Uint32 white = (from[x] & SurfaceRows::kAlpha) | ~SurfaceRows::kAlpha;
      std::memcpy(to, &white, sizeof white);
    }
  }
  return {std::move(pixels), origin - Vec2(first - 1)};
}

/// A font and the size that it is set to.
struct SizedFont {
  Handle<TTF_Font, TTF_CloseFont> font;
  int size = kMeasuringSize;

  TTF_Font* SetFor(const std::string& text, int newSize) {
    if (std::exchange(size, newSize) != newSize) TTF_SetFontSize(font.get(), size);
    const ShapedScript* script = ShapedScriptOf(FirstCharacter(text));
    TTF_SetFontScriptName(font.get(), script ? script->code : "Latn");
    TTF_SetFontDirection(font.get(), script && script->rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font.get();
  }

  Fonts::Rendering Render(const Fonts::Order& order) {
    TTF_Font* set = SetFor(order.text, order.size);
    const Vec2 origin(WidthOf(set, " ") + order.outline, BaselineOf(set, order.text) + order.outline);
    TTF_SetFontOutline(set, order.outline);
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderUTF8_Blended(set, Spaced(order.text).c_str(), {255, 255, 255, 255}));
    TTF_SetFontOutline(set, 0);
    return surface ? CutOut(*surface, origin) : Fonts::Rendering();
  }
};

/// FreeType makes faces one at a time, on whichever thread; using different faces at once is safe.
std::mutex& FaceMaking() {
  static std::mutex mutex;
  return mutex;
}

/// Opening a font takes a while, so no more copies are made than there are workers to use them.
constexpr size_t kMostCopiesOfAFace = 4;

}  // namespace

struct Fonts::Face : SizedFont {
  std::string file;
  int index = 0;
  std::map<std::string, float> advances;
};

struct Fonts::Copy : SizedFont {
  int face = 0;
};

struct Fonts::Installed {
  Handle<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
};

Fonts::Fonts() {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  // Renderings share this description of their pixels. Held here, it is made and freed on this thread alone, and not
  // by the workers as their renderings come and go.
  _pixelFormat = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
}

Fonts::~Fonts() {
  _aheadCopies.clear();
  _copies.clear();
  _faces.clear();
  SDL_FreeFormat(_pixelFormat);
  TTF_Quit();
}

std::optional<int> Fonts::Open(const std::string& file, int index) {
  for (int face = 0; face < std::ssize(_faces); ++face) {
    if (_faces[face].file == file && _faces[face].index == index) return face;
  }
  Face face;
  face.file = file;
  face.index = index;
  {
    const std::scoped_lock oneAtATime(FaceMaking());
    face.font.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index));
  }
  if (!face.font) return std::nullopt;
  TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
  _faces.push_back(std::move(face));
  return static_cast<int>(_faces.size()) - 1;
}

std::optional<int> Fonts::OpenInstalled(char32_t character, bool bold) {
  if (!_installed) _installed = std::make_unique<Installed>();
  const std::string wish = fmt::format("Comfortaa,Noto Sans,sans-serif:scalable=true:color=false:{}:charset={:x}",
                                       bold ? "bold" : "regular", static_cast<uint32_t>(character));
  const Handle<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wish.c_str())));
  if (!pattern) return std::nullopt;
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultMatch;
  const Handle<FcPattern, FcPatternDestroy> match(FcFontMatch(_installed->config.get(), pattern.get(), &result));
  FcChar8* file = nullptr;
  int index = 0;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return Open(reinterpret_cast<const char*>(file), index);
}

std::optional<int> Fonts::OwnFace(bool bold) {
  const std::optional<int> face = Open(bold ? kBoldFile : kRegularFile, 0);
  return face ? face : OpenInstalled('a', bold);
}

std::optional<int> Fonts::FaceWith(char32_t character, bool bold) {
  const auto [known, isNew] = _faceOfCharacter.try_emplace({character, bold});
  if (!isNew) return known->second;
  const auto has = [&](std::optional<int> face) {
    return face && TTF_GlyphIsProvided32(_faces[*face].font.get(), character);
  };
  std::optional<int> face = OwnFace(bold);
  if (!has(face)) face = OpenInstalled(character, bold);
  return known->second = has(face) ? face : std::nullopt;
}

int Fonts::FaceFor(char32_t character, bool bold) {
  if (const auto face = FaceWith(character, bold)) return *face;
  if (const auto face = OwnFace(bold)) return *face;
  throw std::runtime_error("no font is installed");
}

float Fonts::Advance(int face, const std::string& text) {
  const auto [known, isNew] = _faces.at(face).advances.try_emplace(text);
  if (isNew) {
    TTF_Font* font = _faces[face].SetFor(text, kMeasuringSize);
    known->second = static_cast<float>(WidthOf(font, Spaced(text)) - WidthOf(font, Spaced(""))) / kMeasuringSize;
  }
  return known->second;
}

Fonts::Rendering Fonts::Render(const Order& order) { return _faces.at(order.face).Render(order); }

Fonts::Copy Fonts::CopyOf(int face) const {
  Copy made;
  made.face = face;
  OpenCopy(_faces.at(face).file, _faces.at(face).index, made);
  return made;
}

void Fonts::OpenCopy(const std::string& file, int index, Copy& copy) {
  const std::scoped_lock oneAtATime(FaceMaking());
  copy.font.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index));
  if (!copy.font) throw std::runtime_error(TTF_GetError());
  TTF_SetFontHinting(copy.font.get(), TTF_HINTING_NONE);
}

std::future<std::vector<Fonts::Rendering>> Fonts::RenderAhead(std::vector<Order> orders) {
  // Opening a face takes a millisecond, so the worker opens those that it has not had yet.
  std::map<int, SizedFont*> own;
  std::vector<std::tuple<std::string, int, Copy*>> toOpen;
  for (const Order& order : orders) {
    Copy& copy = _aheadCopies[order.face];
    if (!copy.font && !own.contains(order.face)) {
      copy.face = order.face;
      toOpen.emplace_back(_faces.at(order.face).file, _faces.at(order.face).index, &copy);
    }
    own[order.face] = &copy;
  }
  return RunInBackground([orders = std::move(orders), own = std::move(own), toOpen = std::move(toOpen)] {
    for (const auto& [file, index, copy] : toOpen) OpenCopy(file, index, *copy);
    std::vector<Rendering> renderings;
    for (const Order& order : orders) renderings.push_back(own.at(order.face)->Render(order));
    return renderings;
  });
}

std::vector<Fonts::Rendering> Fonts::RenderAll(const std::vector<Order>& orders) {
  std::vector<Rendering> renderings(orders.size());
  const size_t jobs = std::min(orders.size(), kMostCopiesOfAFace);
  if (jobs < 2 || detail::UnfinishedBackgroundJobs() > 0) {
    for (size_t i = 0; i < orders.size(); ++i) renderings[i] = Render(orders[i]);
    return renderings;
  }
  // Each job renders every `jobs`th order, with copies of its own of the faces. They are opened here, since fonts may
  // only be opened and closed on one thread.
  std::vector<std::vector<SizedFont*>> fonts(jobs, std::vector<SizedFont*>(_faces.size()));
  for (const Order& order : orders) {
    if (order.face < 0 || static_cast<size_t>(order.face) >= _faces.size())
      throw std::out_of_range("there is no such face");
  }
  for (size_t job = 0; job < jobs; ++job) {
    for (size_t i = job; i < orders.size(); i += jobs) {
      SizedFont*& font = fonts[job][orders[i].face];
      if (font) continue;
      size_t copy = 0;
      for (size_t taken = 0; copy < _copies.size(); ++copy) {
        if (_copies[copy].face == orders[i].face && taken++ == job) break;
      }
      if (copy == _copies.size()) _copies.push_back(CopyOf(orders[i].face));
      font = &_copies[copy];
    }
  }
  std::vector<std::future<void>> done;
  done.reserve(jobs);
  for (size_t job = 0; job < jobs; ++job) {
    done.push_back(RunInBackground([&orders, &renderings, own = fonts[job], job, jobs] {
      for (size_t i = job; i < orders.size(); i += jobs) renderings[i] = own[orders[i].face]->Render(orders[i]);
    }));
  }
  for (std::future<void>& each : done) each.wait();  // all of them, before any fault leaves this
  for (std::future<void>& each : done) each.get();
  return renderings;
}

}  // namespace engine
