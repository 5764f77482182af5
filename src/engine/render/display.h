#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/pixels.h"

namespace engine {

/// What one drawn frame cost.
struct DrawStats {
  int drawCalls = 0;
  /// The pixels drawn, in whole screens.
  float screens = 0;
  /// Sorting, culling, building the triangles and handing them over.
  float submitMilliseconds = 0;
  /// The graphics driver's own work, uploads included.
  float driverMilliseconds = 0;
  /// What a headless game spent waiting for work in the background, such as a film's next frame, which a live one
  /// leaves until it is ready. It is no part of the submission.
  float waitMilliseconds = 0;
};

/// Where one frame's draw calls and pixels went, call by call.
struct DrawBreakdown {
  /// What one renderer drew in a call: its object's path, and the pixels that its triangles cover, in screens.
  struct Part {
    std::string object;
    float screens = 0;
  };
  struct Call {
    /// The atlas and page, such as "props/sky.0"; empty for plain colour, "pixels" for pixels made at run time.
    std::string page;
    /// Drawn without blending.
    bool opaque = false;
    float screens = 0;
    /// The largest first.
    std::vector<Part> parts;
  };
  std::vector<Call> calls;
};

/// Draws the scenes. A live app draws every frame into its window. A headless one draws only on these calls, off
/// screen, and opens the graphics driver at the first that needs it; they throw when there is none.
namespace Display {

/// Draws the scenes as they stand, and waits until that is done.
DrawStats Draw();
/// The same figures without the driver: nothing is drawn.
DrawStats Measure();
/// Draws, and answers the picture.
Pixels Capture();
/// Draws, and writes the picture as a PNG file.
void Screenshot(const std::filesystem::path& file);
/// The figures of the latest frame that was drawn or measured.
const DrawStats& LastStats();
/// While on, every frame that is drawn or measured is also broken down, which takes longer.
void RecordBreakdown(bool on);
/// The breakdown of the latest frame that was drawn or measured while that was on.
const DrawBreakdown& LastBreakdown();

}  // namespace Display

namespace detail {

/// Draws into the window, if there is one.
void DrawLiveFrame();
/// Adds to the present frame's `waitMilliseconds`.
void AddWaiting(float milliseconds);

}  // namespace detail
}  // namespace engine
