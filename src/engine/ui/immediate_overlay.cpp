/*
 * Gives registered overlays their frames and fingers. A press goes to a single overlay, while
 * moves and releases go to them all.
 */
#include "engine/ui/immediate_overlay.h"

#include <limits>

#include "engine/core/global.h"

namespace engine {

void ImmediateOverlay::Awake() {
  Global<ImmediateOverlays>().Add(*this);
  SetOrder(std::numeric_limits<int>::max());
}

void ImmediateOverlays::Update() {
  _overlays.ForEach([](ImmediateOverlay& overlay) {
    overlay._gui.BeginFrame();
    // A disabled overlay still begins and ends its frame, but adds no widgets to it.
    if (overlay.IsActiveAndEnabled()) Guarded("An overlay", [&] { overlay.OnGui(overlay._gui); });
    overlay._gui.EndFrame();
  });
}

bool ImmediateOverlays::Press(const Finger& finger) {
  const Ref<ImmediateOverlay> overlay = At(finger.position);
  if (overlay) overlay->_gui.Press(finger);
  return static_cast<bool>(overlay);
}

void ImmediateOverlays::Move(const Finger& finger) {
  // Not looked up by position, since a finger may have left the overlay on which it was pressed.
  _overlays.ForEach([&](ImmediateOverlay& overlay) { overlay._gui.Move(finger); });
}

void ImmediateOverlays::Release(const Finger& finger) {
  _overlays.ForEach([&](ImmediateOverlay& overlay) { overlay._gui.Release(finger); });
}

Ref<ImmediateOverlay> ImmediateOverlays::At(Vec2 point) {
  Ref<ImmediateOverlay> found;
  _overlays.ForEach([&](ImmediateOverlay& overlay) {
    // The search runs on after a match, so the last one in the roster wins.
    if (overlay.IsActiveAndEnabled() && overlay._gui.Covers(point)) found = overlay;
  });
  return found;
}

}  // namespace engine
