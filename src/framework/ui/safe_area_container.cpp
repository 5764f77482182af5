/*
 * Turns the safe area from pixels into anchors, which are fractions of the screen. The component
 * does this in Awake and checks again on each Update, but sets the anchors only when the area
 * differs from _lastSafeArea.
 */
#include "framework/ui/safe_area_container.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "framework/core/next_frame_call.h"
#include "framework/ui/get_screen.h"

namespace QEL::Utility {

using namespace engine;

void SafeAreaContainer::Describe(Fields& fields) {
  fields.Optional("ignoreX", _ignoreX);
  fields.Optional("ignoreY", _ignoreY);
}

void SafeAreaContainer::Refresh() {
  if (!_container || SafeArea() == _lastSafeArea) return;
  _lastSafeArea = SafeArea();
  Refresh(_lastSafeArea, _container, _ignoreX, _ignoreY);
}

void SafeAreaContainer::Refresh(Ref<RectTransform> rect, bool ignoreX, bool ignoreY) {
  Refresh(SafeArea(), rect, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(Rect safeArea, Ref<RectTransform> rect, bool ignoreX, bool ignoreY) {
  const Vec2 screen = Screen::Size();
  // Dividing by a screen without a size would give useless anchors, so the work waits a frame.
  // Update would not repeat it, as _lastSafeArea is already set.
  if (screen.x <= 0 || screen.y <= 0) return NextFrameCall::Add({rect, [=] { Refresh(rect, ignoreX, ignoreY); }});
  const Vec2 min = safeArea.min / screen;
  const Vec2 max = safeArea.max / screen;
  // On a 1000 by 2000 screen, an area from y 100 to y 1900 gives 0.05 and 0.95.
  rect->SetAnchors({{ignoreX ? 0 : min.x, ignoreY ? 0 : min.y}, {ignoreX ? 1 : max.x, ignoreY ? 1 : max.y}});
}

Rect SafeAreaContainer::SafeArea() { return Device::SafeArea(); }

Rect SafeAreaContainer::SafeAreaWorld() {
  return {GetScreen::ScreenToWorldPoint(SafeArea().min), GetScreen::ScreenToWorldPoint(SafeArea().max)};
}

void SafeAreaContainer::Awake() {
  _container = Get<RectTransform>();
  if (!_container) Log::Error("Cannot apply safe area - no RectTransform found on {}", GetObject().Name());
  Refresh();
}

}  // namespace QEL::Utility
