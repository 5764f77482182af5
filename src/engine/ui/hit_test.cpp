/*
 * Finds what a finger at a screen point lands on. Canvases are taken in drawing order and each is
 * searched depth first, so the shared list of hits runs from back to front and its last entry is
 * the front-most. The test for canvases and groups that let fingers through prunes that descent,
 * and, walked upwards through the parents, also decides whether an element can be touched. Nothing
 * is kept between calls.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pressable.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

struct Hit {
  Ref<Object> element;
  /// Whether the finger is only on its padding.
  bool near = false;
};

template <class T>
Ref<T> Enabled(const Object& object) {
  const Ref<T> component = object.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

bool LetsFingersThrough(const Object& element) {
  const Ref<Canvas> canvas = element.Get<Canvas>();
  const Ref<CanvasGroup> group = Enabled<CanvasGroup>(element);
  // A disabled canvas lets fingers through, while a disabled group counts as no group, because
  // `Enabled` has already turned it into null.
  return (canvas && !(canvas->IsEnabled() && canvas->TakesPointerInput())) || (group && !group->BlocksTaps());
}

/// Adds the elements under a world point, back to front.
void Collect(Object& element, Vec2 point, std::vector<Hit>& hits) {
  if (LetsFingersThrough(element)) return;
  if (const Ref<RectTransform> rect = element.Get<RectTransform>()) {
    const Rect area = rect->LocalRect();
    // A zero determinant means that the transform has no inverse to bring the point into local
    // space, so the element is skipped with everything below it.
    if (element.ToWorld().Determinant() == 0) return;
    const Vec2 local = element.ToLocal() * point;
    const Ref<Control> control = Enabled<Control>(element);
    const Ref<Graphic> graphic = Enabled<Graphic>(element);
    // An enabled control decides alone: if the finger misses its padded area, a graphic on the
    // same object is not asked.
    if (control ? control->HitPadding().Around(area).Contains(local)
                : graphic && graphic->BlocksTaps() && area.Contains(local)) {
      hits.push_back({element, !area.Contains(local)});
    }
    // The mask cuts off its children only; its own element was tested above and may already be
    // among the hits.
    if (Enabled<RectMask>(element) && !area.Contains(local)) return;
  }
  for (const Ref<Object>& child : element.Children()) {
    const Ref<Canvas> canvas = child->Get<Canvas>();
    // Canvases that sort by themselves have their own entry in `CanvasesBackToFront`; descending
    // into them here would add their elements twice and out of order.
    if (child->IsActiveSelf() && !(canvas && canvas->SortsByItself())) Collect(*child, point, hits);
  }
}

/// A canvas's place in the drawing: by camera, sorting layer, order and nearness; overlays last, by order alone.
using Place = std::tuple<float, SortingLayer, int, float>;

std::multimap<Place, Ref<Canvas>> CanvasesBackToFront() {
  std::multimap<Place, Ref<Canvas>> canvases;
  for (const Ref<Canvas>& canvas : Stage::FindAll<Canvas>()) {
    if (!canvas->SortsByItself() || !CanBeTouched(canvas->GetObject())) continue;
    const Ref<Camera> camera = canvas->GetCamera();
    // Depth is negated so that nearer canvases come later: depths 5 and 2 become -5 and -2. The
    // multimap keeps canvases whose places are equal.
    canvases.emplace(
        camera ? Place(camera->Depth(), canvas->GetSortingLayer(), canvas->Order(), -canvas->GetObject().Depth())
               : Place(kInfinity, {}, canvas->Order(), 0),
        canvas);
  }
  return canvases;
}

}  // namespace

Ref<Object> ElementAt(Vec2 screenPoint) {
  std::vector<Hit> hits;
  for (const auto& [place, canvas] : CanvasesBackToFront()) {
    Collect(canvas->GetObject(), canvas->WorldToScreen().Inverse() * screenPoint, hits);
  }
  if (hits.empty()) return nullptr;
  // A button's padding gives way to a neighbour that the finger is really on.
  const auto exact = std::ranges::find(hits.rbegin(), hits.rend(), false, &Hit::near);
  // With a pressable hit exactly and a later one hit only on its padding, the first wins. If the
  // front-most exact hit has no `Pressable`, the last hit stands, padding or not.
  const bool onNeighbour = exact != hits.rend() && exact->element->Get<Pressable>();
  return onNeighbour ? exact->element : hits.back().element;
}

bool CanBeTouched(const Ref<Object>& element) {
  // The walk starts at the element itself, so its own canvas or group counts too. For null it
  // makes no step and the answer is false.
  for (Ref<Object> each = element; each; each = each->Parent()) {
    if (LetsFingersThrough(*each)) return false;
  }
  return element && element->IsActiveInHierarchy();
}

std::optional<Rect> ElementScreenRect(const Object& object) {
  const Ref<RectTransform> rect = object.Get<RectTransform>();
  return rect && object.GetInParent<Canvas>() ? std::optional(rect->ScreenRect()) : std::nullopt;
}

std::optional<std::string> ElementText(const Object& object) {
  const Ref<Text> text = object.Get<Text>();
  return text ? std::optional(text->GetText()) : std::nullopt;
}

}  // namespace engine
