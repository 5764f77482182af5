#include "bake/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace bake {
namespace {

/// Where a drawing's ink is looked for, and how many units a pixel stands for meanwhile.
constexpr Box kSearchBox{-4000, -4000, 8000, 8000};
constexpr double kSearchStep = 12.5;
/// Room for what is too faint to be found that way, such as the rim of a blur.
constexpr double kInkMargin = 40;

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* held) { Release(held); })>;

void Check(bool succeeded, GError* error, const Drawing& drawing) {
  const Handle<GError, g_error_free> held(error);
  if (!succeeded) throw Fault(drawing.line, error ? error->message : "it cannot be drawn");
}

auto Load(const Sheet& sheet, const Drawing& drawing, const Box& box) {
  const std::string text = sheet.Isolate(drawing, box);
  GError* error = nullptr;
  Handle<RsvgHandle, g_object_unref> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  Check(svg != nullptr, error, drawing);
  return svg;
}

void CheckFits(const Drawing& drawing, double width, double height, int limit) {
  if (std::max(width, height) <= limit) return;
  throw Fault(drawing.line,
              fmt::format("'{}' would be {:.0f} by {:.0f} pixels; split it, or give it a lower data-scale", drawing.id,
                          width, height));
}

Bitmap Render(const Sheet& sheet, const Drawing& drawing, const Box& box, double density) {
  const RsvgRectangle viewport{0, 0, std::max(1.0, std::round(box.width * density)),
                               std::max(1.0, std::round(box.height * density))};
  CheckFits(drawing, viewport.width, viewport.height, 2 * kMaxPageSide);
  Bitmap bitmap(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&bitmap.At(0, 0)), CAIRO_FORMAT_ARGB32,
                                          bitmap.Width(), bitmap.Height(), bitmap.Width() * sizeof(uint32_t)));
  const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(Load(sheet, drawing, box).get(), canvas.get(), &viewport, &error);
  Check(drawn, error, drawing);
  cairo_surface_flush(surface.get());
  return bitmap;
}

/// A box that holds all of the drawing, with its edges on the pixel grid through the origin.
/// It is found in a coarse rendering, because librsvg's own measure misses some strokes.
Box RoomFor(const Sheet& sheet, const Drawing& drawing, double density) {
  const Bitmap coarse = Render(sheet, drawing, kSearchBox, 1 / kSearchStep);
  const Area ink = coarse.Ink();
  if (ink.width == 0) return {-kInkMargin, -kInkMargin, 2 * kInkMargin, 2 * kInkMargin};
  if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == coarse.Width() || ink.y + ink.height == coarse.Height()) {
    throw Fault(drawing.line, fmt::format("'{}' reaches too far from its pivot; give it a data-box", drawing.id));
  }
  const auto snapped = [density](double units) { return std::round(units * density) / density; };
  return {snapped(kSearchBox.x + ink.x * kSearchStep - kInkMargin),
          snapped(kSearchBox.y + ink.y * kSearchStep - kInkMargin), snapped(ink.width * kSearchStep + 2 * kInkMargin),
          snapped(ink.height * kSearchStep + 2 * kInkMargin)};
}

/// Cuts away the empty borders but for one pixel, in which the edge fades when it is drawn turned or enlarged.
void Trim(Raster& raster, double density) {
  const Area ink = raster.bitmap.Ink();
  if (ink.width == 0) {
    throw Fault(raster.drawing.line,
                fmt::format("'{}' is empty; if it should be, give it a data-box", raster.drawing.id));
  }
  const Area kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
  raster.bitmap = raster.bitmap.Cut(kept);
  raster.box = {raster.box.x + kept.x / density, raster.box.y + kept.y / density, kept.width / density,
                kept.height / density};
}

}  // namespace

Raster Rasterize(const Sheet& sheet, const Drawing& drawing, double pixelsPerUnit) {
  const double density = pixelsPerUnit * drawing.scale;
  const Box box = drawing.box ? *drawing.box : RoomFor(sheet, drawing, density);
  Raster raster{drawing, Render(sheet, drawing, box, density), box};
  if (!drawing.box) Trim(raster, density);

  CheckFits(drawing, raster.bitmap.Width(), raster.bitmap.Height(), kMaxPageSide - 2 * kPadding);
  if (drawing.opaque && !raster.bitmap.IsOpaque()) {
    throw Fault(drawing.line, fmt::format("'{}' is marked opaque but does not fill its box", drawing.id));
  }
  return raster;
}

}  // namespace bake
