/*
 * Enters the interface's components, finger handlers and per-frame work in the engine's registry.
 * The handlers and phase callbacks hold no state of their own: they look up the global system when
 * they are called and pass the work on.
 */
#include "engine/ui/module.h"

#include "engine/core/global.h"
#include "engine/input/input.h"
#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/immediate_overlay.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/magnetic_list.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// Works for a type with Press, Move, Release and Covers that Global can supply. The lambdas
// capture nothing, so the handler keeps no pointer to the system. Only ImmediateOverlays sets
// whileInputIsOff.
template <class System>
FingerHandler HandlerFor() {
  return {.layer = FingerLayer::Interface,
          .press = [](const Finger& finger) { return Global<System>().Press(finger); },
          .move = [](const Finger& finger) { Global<System>().Move(finger); },
          .release = [](const Finger& finger) { Global<System>().Release(finger); },
          .covers = [](Vec2 point) { return Global<System>().Covers(point); },
          .whileInputIsOff = std::is_same_v<System, ImmediateOverlays>};
}

}  // namespace

void RegisterUi(Registry& registry) {
  registry.Components<Canvas, CanvasGroup, RectTransform, RectMask, Image, Text>();
  registry.Components<RowLayout, ColumnLayout, ContentFitter>();
  registry
      .Components<Button, HoldButton, Toggle, ToggleGroup, Slider, InputField, ScrollView, MagneticList, Joystick>();

  // Both handlers share the Interface layer, and the overlays are entered ahead of the router.
  registry.Add(HandlerFor<ImmediateOverlays>());
  registry.Add(HandlerFor<PointerRouter>());
  // Hovering has its own callback because the handlers carry only presses, moves and releases, and
  // a mouse with its button up makes none of these.
  registry.OnPhase(Phase::Input, [] { Global<PointerRouter>().Hover(Input::Hover()); });
  // Before the starts as well as before drawing, since a new scene's canvas may have woken ahead of its camera.
  for (const Phase phase : {Phase::Input, Phase::Layout}) {
    registry.OnPhase(phase, [] { Global<LayoutSystem>().Update(); });
  }
  registry.OnPhase(Phase::Layout, [] { Global<ImmediateOverlays>().Update(); });
}

}  // namespace engine
