/*
 * Builds a frame's draw list from the gathered renderers, hands it to the graphics driver and
 * times each stage. One global state holds the order, the list and the latest figures, so each
 * frame overwrites those of the one before. `BuildFrame` does the part that needs no driver and is
 * all that measuring runs; `DrawAndThen` adds preparing, submitting and a last step that its
 * caller picks. Either way the list must be ended once its figures are taken.
 */
#include "engine/render/display.h"

#include "engine/app.h"
#include "engine/core/frame_profile.h"
#include "engine/core/stable_sort.h"
#include "engine/device/screen.h"
#include "engine/render/draw_order.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct DisplayState {
  DrawOrder order;
  DrawList list;
  DrawStats stats;
  DrawBreakdown breakdown;
};

/// Adds the time that the work takes to a figure. It reads the machine's clock, which the game itself never sees.
template <class Work>
void Timed(float& milliseconds, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  milliseconds += std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Half the cross product of two sides; the absolute value makes the corners' order irrelevant.
float TriangleArea(const DrawList::Batch& batch, size_t first) {
  const Vec2 a = batch.points[batch.indices[first]].position;
  const Vec2 b = batch.points[batch.indices[first + 1]].position;
  const Vec2 c = batch.points[batch.indices[first + 2]].position;
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

DrawBreakdown BreakDown(const DrawList& list) {
  const float screen = Screen::Size().x * Screen::Size().y;
  DrawBreakdown breakdown;
  for (const DrawList::Batch& batch : list.Batches()) {
    DrawBreakdown::Call& call = breakdown.calls.emplace_back();
    call.page = !batch.texture ? "" : batch.texture->Name().empty() ? "pixels" : batch.texture->Name();
    call.opaque = batch.opaque;
    call.screens = batch.area / screen;
    std::vector<std::pair<const void*, float>> areas;
    // There is one source for each three indices, so index 6 belongs to source 2. Without recorded
    // sources, a call gets no parts.
    for (size_t i = 0; i + 2 < batch.indices.size() && i / 3 < batch.sources.size(); i += 3) {
      const void* source = batch.sources[i / 3];
      auto known = std::ranges::find(areas, source, &std::pair<const void*, float>::first);
      if (known == areas.end()) known = areas.insert(areas.end(), {source, 0.f});
      known->second += TriangleArea(batch, i);
    }
    for (const auto& [source, area] : areas) {
      // A source must have been recorded as a `Renderer` pointer, and its renderer must still be
      // alive here.
      const auto* renderer = static_cast<const Renderer*>(source);
      call.parts.push_back({renderer ? renderer->GetObject().Path() : "?", area / screen});
    }
    StableSort(call.parts, [](const DrawBreakdown::Part& part) { return -part.screens; });
  }
  return breakdown;
}

DisplayState& BuildFrame() {
  auto& state = Global<DisplayState>();
  // Must come before the timing: `Timed` and `AddWaiting` add to the figures rather than set them.
  state.stats = {};
  Global<GlyphAtlas>().BeginPicture();
  Timed(state.stats.submitMilliseconds, [&] {
    state.order.Gather();
    state.order.Draw(state.list);
  });
  // Waiting happens inside the timed work, so 12 ms with 5 ms of waiting leaves 7.
  state.stats.submitMilliseconds = std::max(0.f, state.stats.submitMilliseconds - state.stats.waitMilliseconds);
  state.stats.drawCalls = static_cast<int>(state.list.Batches().size());
  state.stats.screens = state.list.DrawnArea() / (Screen::Size().x * Screen::Size().y);
  // Needs the batches, so it runs before the list is ended. Names and paths are copied out as
  // strings.
  if (state.list.RecordsSources()) state.breakdown = BreakDown(state.list);
  return state;
}

DrawStats DrawAndThen(void (Graphics::*finish)()) {
  Graphics& graphics = Graphics::Get();
  DisplayState& state = BuildFrame();
  Timed(state.stats.driverMilliseconds, [&] {
    const FrameProfile::Aside driver;
    graphics.Prepare(state.list);
  });
  // Adds to the figure from which the waiting has already been taken.
  Timed(state.stats.submitMilliseconds, [&] { graphics.Submit(state.list); });
  Timed(state.stats.driverMilliseconds, [&] {
    const FrameProfile::Aside driver;
    (graphics.*finish)();
  });
  state.list.End();
  Texture::PictureDrawn();
  return state.stats;
}

}  // namespace

DrawStats Display::Draw() {
  const auto uploadDecoded = [] {
    const FrameProfile::Aside driver;
    Texture::UploadDecoded();
  };
  // Before the driver is open this is skipped rather than opening it; `DrawAndThen` asks for the
  // graphics later.
  if (Graphics::IsOpen()) uploadDecoded();
  return DrawAndThen(&Graphics::Finish);
}

DrawStats Display::Measure() {
  // The driver's time stays 0, since the figures were reset and no driver stage ran.
  BuildFrame().list.End();
  return LastStats();
}

Pixels Display::Capture() {
  Draw();
  return Graphics::Get().ReadBack();
}

void Display::Screenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

const DrawStats& Display::LastStats() { return Global<DisplayState>().stats; }

void Display::RecordBreakdown(bool on) {
  // Takes effect from the next frame built. Turning it off also empties the last breakdown, so no
  // old one is taken for current.
  Global<DisplayState>().list.RecordSources(on);
  if (!on) Global<DisplayState>().breakdown = {};
}

const DrawBreakdown& Display::LastBreakdown() { return Global<DisplayState>().breakdown; }

void detail::AddWaiting(float milliseconds) { Global<DisplayState>().stats.waitMilliseconds += milliseconds; }

void detail::DrawLiveFrame() {
  if (App::Options().mode != RunMode::Live || !Graphics::IsOpen() || App::IsPaused()) return;
  Texture::UploadDecoded();
  DrawAndThen(&Graphics::Present);
}

}  // namespace engine
