/*
 * Paints a canvas by walking its objects from the top down, each drawing its own renderers before
 * its children. A brush carries the view and the tint along, and each element adds its group's
 * alpha, its canvas's colour and its squash. The walk starts with what the objects above the
 * canvas hand down, so that a nested canvas that is drawn apart still fades with them.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// What an element hands down to those below it.
struct Brush {
  Affine toScreen;
  Color tint;
};

Brush Within(const Object& element, Brush brush) {
  if (const auto group = element.Get<CanvasGroup>(); group && group->IsEnabled()) brush.tint.a *= group->Alpha();
  if (const auto canvas = element.Get<Canvas>()) brush.tint = brush.tint * canvas->GetColor();
  if (const auto rect = element.Get<RectTransform>(); rect && rect->Squash() != Vec2(1)) {
    // Squashes about the centre: with the centre at x 10 and a squash of 0.5, the shift is 5, and
    // 10 lands on 10 again. It works in the element's own space, and what lies below inherits it.
    const Vec2 centre = rect->LocalRect().Centre();
    const Affine squash = Affine::Of(centre - centre * rect->Squash(), 0, rect->Squash());
    brush.toScreen = brush.toScreen * element.ToWorld() * squash * element.ToLocal();
  }
  return brush;
}

/// The brush that the objects above an element hand to it.
Brush Above(const Object& element, const Affine& toScreen) {
  const Ref<Object> parent = element.Parent();
  return parent ? Within(*parent, Above(*parent, toScreen)) : Brush{toScreen, kWhite};
}

bool IsDrawnElsewhereOrNever(const Object& element) {
  const Ref<Canvas> canvas = element.Get<Canvas>();
  return canvas && (!canvas->IsEnabled() || canvas->SortsByItself());
}

void PaintElement(const Object& element, const Brush& inherited, DrawList& list) {
  const Brush brush = Within(element, inherited);
  // Tints only multiply on the way down, so nothing below could be seen either.
  if (brush.tint.a <= 0) return;
  list.SetView(brush.toScreen);

  for (const Ref<Renderer>& renderer : element.GetAll<Renderer>()) {
    const Paint paint{brush.tint * renderer->GetColor(), renderer->GetPaint().additive};
    // A canvas's own `Draw` would start this walk again without end.
    if (!renderer->IsActiveAndEnabled() || renderer->DrawsThoseBelow() || paint.tint.a <= 0) continue;
    list.SetBasePaint(paint);
    list.SetSource(renderer.Get());
    const Renderer& drawn = *renderer;
    const ProfileSection section("draw", typeid(drawn));
    Guarded("Drawing an element", [&] { renderer->Draw(list); });
  }

  const Ref<RectMask> mask = element.Get<RectMask>();
  const Ref<RectTransform> window = mask && mask->IsEnabled() ? element.Get<RectTransform>() : nullptr;
  // Pushed after the element's own renderers have drawn, so the mask cuts only what lies below it.
  if (window) list.PushClip(element.ToWorld(), window->LocalRect());
  for (int i = 0; i < element.ChildCount(); ++i) {
    const Object& child = *element.Child(i);
    if (child.IsActiveSelf() && !IsDrawnElsewhereOrNever(child)) PaintElement(child, brush, list);
  }
  if (window) list.PopClip();
}

}  // namespace

void PaintCanvas(const Canvas& canvas, DrawList& list) {
  const Object& object = canvas.GetObject();
  const Affine toScreen = list.View();
  if (const Ref<RectTransform> rect = object.Get<RectTransform>()) rect->Refresh();
  PaintElement(object, Above(object, toScreen), list);
  // The walk leaves the view of the last element painted.
  list.SetView(toScreen);
}

}  // namespace engine
