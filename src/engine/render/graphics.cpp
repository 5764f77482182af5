/*
 * Opens SDL's video, a window and an OpenGL renderer, and sends draw lists to it. `Get` opens all
 * of it on first use. For a frame, `Prepare` comes first, as it sets the canvas and uploads
 * textures, then `Submit` queues the triangles; after that `Present` shows them, or `Finish` and
 * `ReadBack` wait for them. In headless mode the window is a hidden one of a single pixel, and
 * drawing goes to a canvas texture of the screen's size.
 */
#include "engine/render/graphics.h"

#include <SDL.h>

#include "engine/app.h"
#include "engine/core/frame_profile.h"
#include "engine/core/global.h"
#include "engine/device/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr const char* kTitle = "Nombo's Water Park";

// Lets `IsOpen` look without opening: the pointer stays null until `Get` fills it.
struct OpenGraphics {
  std::shared_ptr<Graphics> graphics;
};

// Call it right after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, which only one who asks for it can want.
bool ShowsNothing() {
  // Video must be running, since SDL otherwise answers null here, from which no string view may be
  // made.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_Window* MakeWindow(bool offScreen) {
  const AppOptions& options = App::Options();
  Uint32 flags = SDL_WINDOW_OPENGL | (offScreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (options.fullscreen && !offScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const glm::ivec2 size = offScreen ? glm::ivec2(1) : glm::ivec2(options.size);
  // Has to be set before the window is created, which is when SDL reads it. Nothing here needs a
  // depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) Fail("The game cannot open an OpenGL window");
  return window;
}

// The hints count only when the renderer is created. Off screen there is no display to keep pace
// with, so it does not wait for the vertical sync.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool offScreen) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (offScreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) Fail("The game cannot draw with OpenGL");
  return renderer;
}

// For colours already multiplied by their alpha: half-clear white is 0.5 in all channels, and over
// a grey of 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Graphics::VideoSystem::VideoSystem(bool offScreen) {
  if (offScreen) {
    // At this priority the hint wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The driver is chosen by now, so the override is taken back and does not reach a later start of
  // video.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started && (offScreen || !ShowsNothing())) return;
  // A constructor that throws never gets its destructor run, so video is shut down by hand.
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("There is no display to show the game on.");
}

Graphics::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// If opening throws, the pointer stays null and the next call tries again. The object must be made
// as a shared pointer for `shared_from_this` to work.
Graphics& Graphics::Get() {
  auto& graphics = Global<OpenGraphics>().graphics;
  if (!graphics) graphics = std::make_shared<Graphics>();
  return *graphics;
}

bool Graphics::IsOpen() { return Global<OpenGraphics>().graphics != nullptr; }

// Members are set up in the order of their declaration, and each relies on those before it: mode,
// video, window, renderer. They are destroyed in reverse, so the canvas goes before its renderer
// and video ends last.
Graphics::Graphics()
    : _offScreen(App::Options().mode == RunMode::Headless),
      _video(_offScreen),
      _window(MakeWindow(_offScreen), SDL_DestroyWindow),
      _renderer(MakeRenderer(_window.get(), _offScreen), SDL_DestroyRenderer),
      _canvas(nullptr, SDL_DestroyTexture) {
  // Holds for triangles without a texture; textured ones take the mode of their texture, set in
  // `Submit`.
  SDL_SetRenderDrawBlendMode(GetRenderer(), Premultiplied());
}

Graphics::~Graphics() = default;

Vec2 Graphics::WindowPixels() const {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(GetRenderer(), &size.x, &size.y);
  return Vec2(size);
}

void Graphics::FitCanvas() {
  if (!_offScreen || _canvasSize == Screen::Size()) return;
  const glm::ivec2 size(Screen::Size());
  _canvas.reset(SDL_CreateTexture(GetRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!_canvas || SDL_SetRenderTarget(GetRenderer(), _canvas.get()) != 0) Fail("The game cannot draw off screen");
  // Noted only after success, so that a canvas that failed is tried again.
  _canvasSize = Screen::Size();
}

void Graphics::Prepare(const DrawList& list) {
  FitCanvas();
  std::vector<Texture*> pages;
  std::vector<Texture*> drawnSmall;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture) pages.push_back(batch.texture.get());
    if (batch.shrunk) drawnSmall.push_back(batch.texture.get());
  }
  Texture::Upload(std::move(pages), drawnSmall);
}

void Graphics::Submit(const DrawList& list) {
  const ProfileSection section("sending to the driver");
  if (!list.HidesBackground()) {
    const Color color = list.Background();
    SDL_SetRenderDrawColor(GetRenderer(), ToByte(color.r), ToByte(color.g), ToByte(color.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(GetRenderer());
  }
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.texture ? batch.texture->Handle() : nullptr;
    // A batch without triangles has perhaps no first point to read below, and a texture without a
    // handle cannot be drawn.
    if (batch.indices.empty() || (batch.texture && !texture)) continue;
    // Batches may share a texture, so the mode is set anew for each.
    if (texture) SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : Premultiplied());
    const DrawList::Point& first = batch.points.front();
    // Position, colour and texture place lie side by side in one point, so all three are read from
    // the same array with the same stride.
    constexpr int kStride = sizeof first;
    SDL_RenderGeometryRaw(GetRenderer(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.points.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
  }
}

// Reading a pixel back makes SDL send what it has batched, and the driver must complete it before
// it can answer. The pixel itself is not used.
void Graphics::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(GetRenderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Graphics::Present() { SDL_RenderPresent(GetRenderer()); }

Pixels Graphics::ReadBack() {
  const glm::ivec2 size(Screen::Size());
  const SDL_Rect all{0, 0, size.x, size.y};
  Pixels pixels = Pixels::Filled(size.x, size.y, kClear);
  if (SDL_RenderReadPixels(GetRenderer(), &all, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                           size.x * Pixels::kChannels) != 0) {
    Fail("The screen cannot be read");
  }
  // Alpha is the last of four bytes, at 3, 7, 11 and so on. What blending left there is
  // overwritten, so that the picture is opaque.
  for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += Pixels::kChannels) pixels.rgba[alpha] = SDL_ALPHA_OPAQUE;
  return pixels;
}

}  // namespace engine
