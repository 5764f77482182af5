/*
 * Fits a canvas to the screen and answers how it is seen. Mode, camera and scaling are taken from
 * the outermost canvas, so those of a nested one have no effect. Setting one of the three ends in
 * `Refit`, which refreshes the rectangle, while `FitToScreen` derives pose and size from the
 * camera and the scale factor.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/global.h"
#include "engine/device/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::Describe(Fields& fields) {
  fields.Optional("mode", _mode);
  fields.Optional("camera", _camera);
  fields.Optional("scaling", _scaling);
  fields.Optional("referenceSize", _referenceSize);
  fields.Optional("match", _match);
  fields.Optional("overrideSorting", _overrideSorting);
  fields.Optional("pointerInput", _pointerInput);
  fields.Action("SetPointerInput", this, &Canvas::SetPointerInput);
  Renderer::Describe(fields);
}

void Canvas::Validate() const {
  if (_referenceSize.x <= 0 || _referenceSize.y <= 0) throw std::invalid_argument("'referenceSize' must be above 0");
}

void Canvas::OnEnable() {
  Global<LayoutSystem>().Add(*this);
  // The rectangle has to exist before `Refit`, which does nothing without one.
  RectTransform::Of(GetObject());
  Refit();
}

void Canvas::OnDisable() { Global<LayoutSystem>().Remove(*this); }

void Canvas::Draw(DrawList& list) { PaintCanvas(*this, list); }

bool Canvas::IsShownBy(const Camera& camera) const {
  // An overlay has no camera, so the comparison fails for each camera that asks.
  return Mode() == CanvasMode::World ? Renderer::IsShownBy(camera) : GetCamera() == &camera;
}

void Canvas::SetMode(CanvasMode mode) {
  _mode = mode;
  Global<Lifecycle>().NoteChange(GetObject());
  Refit();
}

Ref<Camera> Canvas::GetCamera() const {
  const Canvas& root = Root();
  if (root._mode == CanvasMode::Overlay) return nullptr;
  return root._camera ? root._camera : Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = camera;
  Global<Lifecycle>().NoteChange(GetObject());
  Refit();
}

void Canvas::SetScaling(CanvasScaling scaling, Vec2 referenceSize, float match) {
  _scaling = scaling;
  _referenceSize = referenceSize;
  _match = match;
  Refit();
}

float Canvas::ScaleFactor() const {
  const Canvas& root = Root();
  // With a reference of 1778 by 1000, a screen of 3556 by 1000 gives the ratios 2 and 1: the
  // factor is 2 at `match` 0, 1 at `match` 1, about 1.41 at 0.5, and 1 for `Expand`. The floor of
  // one pixel keeps the ratios above 0, as `FitToScreen` divides by the factor.
  const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / root._referenceSize;
  if (root._scaling == CanvasScaling::Pixels) return 1;
  if (root._scaling == CanvasScaling::Expand) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - root._match) * std::pow(ratio.y, root._match);
}

Affine Canvas::WorldToScreen() const {
  const Ref<Camera> camera = GetCamera();
  return camera ? camera->ToScreen() : Affine();
}

const Canvas& Canvas::Root() const {
  // Starts at the parent, so that the search cannot answer this canvas itself.
  const Ref<Object> parent = GetObject().Parent();
  const Ref<Canvas> outer = parent ? parent->GetInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

std::optional<Vec2> Canvas::FitToScreen() const {
  if (_mode == CanvasMode::World || &Root() != this) return std::nullopt;
  const float factor = ScaleFactor();
  const Affine fromScreen = WorldToScreen().Inverse();

  // Only what differs is set, since each change has every element work out its pose anew.
  Object& object = GetObject();
  const Ref<Object> parent = object.Parent();
  // Maps screen pixels to the parent's space, so the lengths of its axes are the size of a pixel
  // there. An overlay without a parent, at factor 2 on 3556 by 2000 pixels, gets position (1778,
  // 1000), scale 2 and a size of 1778 by 1000 units.
  const Affine inParent = parent ? parent->ToLocal() * fromScreen : fromScreen;
  const Vec2 position = inParent * (Screen::Size() / 2.f);
  const Vec2 scale = Vec2(glm::length(inParent.x), glm::length(inParent.y)) * factor;
  if (object.LocalPosition() != position) object.SetLocalPosition(position);
  if (object.LocalScale() != scale) object.SetLocalScale(scale);
  if (object.LocalRotation() != AngleOf(inParent.x)) object.SetLocalRotation(AngleOf(inParent.x));
  return Screen::Size() / factor;
}

void Canvas::Refit() {
  if (const Ref<RectTransform> rect = Get<RectTransform>()) rect->Refresh();
}

}  // namespace engine
