/*
 * Turns a scene object into screen points for a simulated finger. A rectangle is sought from the
 * most exact source first: a UI element, then a collider, then a renderer, and the last two pass
 * through the camera that shows the object's layer. The touch point and the reach test both build
 * on that rectangle, but only the touch point also searches the objects below and falls back to
 * the position.
 */
#include "playtest/sight.h"

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/hit_test.h"

namespace playtest {
namespace {

using namespace engine;

/// The map to the screen of the front-most camera that shows the object.
Affine ToScreen(const Object& object) {
  Affine toScreen;
  // Each match overwrites the one before, so the last camera listed wins; with no match the
  // default map is returned.
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->ShowsLayer(object.Layer())) toScreen = camera->ToScreen();
  }
  return toScreen;
}

}  // namespace

std::optional<Rect> OwnScreenRect(const Object& object) {
  if (const auto element = ElementScreenRect(object)) return element;
  if (const auto collider = object.Get<Collider>()) return ToScreen(object).Bounds(collider->Bounds());
  if (const auto renderer = object.Get<Renderer>()) return ToScreen(object).Bounds(renderer->Bounds());
  return std::nullopt;
}

Vec2 TouchPoint(const Object& object) {
  std::optional<Rect> rect;
  // Once a rectangle is found, the rest of the walk leaves it alone.
  object.Walk(Search::Active, [&](const Object& each) { rect = rect ? rect : OwnScreenRect(each); });
  const Vec2 point = rect ? rect->Centre() : ToScreen(object) * object.Position();
  if (!InWindow(point))
    Log::Error("'{}' is off the screen, at {:.0f}, {:.0f}: no child could tap it", object.Name(), point.x, point.y);
  return point;
}

bool InWindow(Vec2 point) {
  const Vec2 size = Screen::Size();
  return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

bool InReach(const Object& object) {
  const auto rect = OwnScreenRect(object);
  return rect && InWindow(rect->Centre());
}

Vec2 OnScreen(Vec2 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }

std::string TextOf(const Object& object) {
  const auto inWorld = object.Get<WorldText>();
  return inWorld ? inWorld->GetText() : ElementText(object).value_or("");
}

Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

}  // namespace playtest
