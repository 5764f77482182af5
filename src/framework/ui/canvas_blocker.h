#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer_event.h"

namespace QEL {

/// A full-screen catcher of taps that tells everybody when it is there and when it is tapped.
class CanvasBlocker final : public engine::Component, public engine::PointerClickListener {
 public:
  /// Raised with true when a blocker appears, and with false when it goes.
  static engine::Event<bool>& OnCanvasLocked() { return engine::Global<Events>().locked; }
  static engine::Event<>& OnClick() { return engine::Global<Events>().click; }

 private:
  struct Events {
    engine::Event<bool> locked;
    engine::Event<> click;
  };

  void OnEnable() override { OnCanvasLocked().Raise(true); }
  void OnDisable() override { OnCanvasLocked().Raise(false); }
  void OnPointerClick(const engine::PointerEvent& /*event*/) override { OnClick().Raise(); }
};

}  // namespace QEL
