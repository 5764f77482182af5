#include "engine/render/display.h"

#include "engine/app.h"
#include "engine/device/screen.h"
#include "engine/render/draw_order.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct DisplayState {
  DrawOrder order;
  DrawList list;
  DrawStats stats;
};

/// Adds the time that the work takes to a figure. It reads the machine's clock, which the game itself never sees.
template <class Work>
void Timed(float& milliseconds, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  milliseconds += std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

DisplayState& BuildFrame() {
  auto& state = Global<DisplayState>();
  state.stats = {};
  Global<GlyphAtlas>().BeginPicture();
  Timed(state.stats.submitMilliseconds, [&] {
    state.order.Gather();
    state.order.Draw(state.list);
  });
  state.stats.submitMilliseconds = std::max(0.f, state.stats.submitMilliseconds - state.stats.waitMilliseconds);
  state.stats.drawCalls = static_cast<int>(state.list.Batches().size());
  state.stats.screens = state.list.DrawnArea() / (Screen::Size().x * Screen::Size().y);
  return state;
}

DrawStats DrawAndThen(void (Graphics::*finish)()) {
  Graphics& graphics = Graphics::Get();
  DisplayState& state = BuildFrame();
  Timed(state.stats.driverMilliseconds, [&] { graphics.Prepare(state.list); });
  Timed(state.stats.submitMilliseconds, [&] { graphics.Submit(state.list); });
  Timed(state.stats.driverMilliseconds, [&] { (graphics.*finish)(); });
  state.list.End();
  return state.stats;
}

}  // namespace

DrawStats Display::Draw() {
  if (Graphics::IsOpen()) Texture::UploadDecoded();
  return DrawAndThen(&Graphics::Finish);
}

DrawStats Display::Measure() {
  BuildFrame().list.End();
  return LastStats();
}

Pixels Display::Capture() {
  Draw();
  return Graphics::Get().ReadBack();
}

void Display::Screenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

const DrawStats& Display::LastStats() { return Global<DisplayState>().stats; }

void detail::AddWaiting(float milliseconds) { Global<DisplayState>().stats.waitMilliseconds += milliseconds; }

void detail::DrawLiveFrame() {
  if (App::Options().mode != RunMode::Live || !Graphics::IsOpen() || App::IsPaused()) return;
  Texture::UploadDecoded();
  DrawAndThen(&Graphics::Present);
}

}  // namespace engine
