/*
 * Decides whether a renderer can be seen and tells listeners when that changes. Asking for the
 * event enters the renderer in a shared roster, which `ReportVisibility` walks, comparing each
 * answer with the last.
 */
#include "engine/render/renderer.h"

#include "engine/core/global.h"
#include "engine/core/roster.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// The renderers whose visibility somebody listens to. The others cost nothing in a frame that is not drawn.
struct Watched : Roster<Renderer> {};

}  // namespace

void Renderer::Describe(Fields& fields) {
  Sorted::Describe(fields);
  fields.Optional("color", _paint.tint);
  fields.Optional("additive", _paint.additive);
}

Rect Renderer::BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  // Starting from the first point, not from an empty rectangle, keeps the origin out of the
  // bounds.
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points) bounds = bounds.Joined({point, point});
  return bounds;
}

bool Renderer::IsShownBy(const Camera& camera) const { return camera.ShowsLayer(GetObject().Layer()); }

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  if (IsOnScreen()) return true;
  const Rect bounds = Bounds();
  return std::ranges::any_of(
      Camera::All(), [&](const Ref<Camera>& camera) { return IsShownBy(*camera) && camera->View().Overlaps(bounds); });
}

Event<bool>& Renderer::OnVisibilityChanged() {
  // The flag keeps a second request from adding it again.
  if (!std::exchange(_watched, true)) Global<Watched>().Add(this);
  return _onVisibilityChanged;
}

void Renderer::ReportVisibility() {
  Global<Watched>().ForEach([](Renderer& renderer) {
    const bool visible = renderer.IsVisible();
    // `_wasVisible` starts false, so a renderer already in view raises true at its first report.
    if (std::exchange(renderer._wasVisible, visible) != visible) renderer._onVisibilityChanged.Raise(visible);
  });
}

}  // namespace engine
