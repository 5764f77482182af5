#pragma once

#include "engine/engine.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_event.h"

namespace QEL {

/// The base of components that answer a tap on their element. While a control on the same object is not interactable,
/// taps are ignored.
class PointerClickBase : public engine::Component, public engine::PointerClickListener {
 protected:
  virtual void Click(const engine::PointerEvent& eventData) = 0;

 private:
  void OnPointerClick(const engine::PointerEvent& event) final {
    const engine::Ref<engine::Control> selectable = Get<engine::Control>();
    if (!selectable || selectable->IsInteractable()) Click(event);
  }
};

/// Lets code listen to the taps on any element.
class PointerClickHandler final : public PointerClickBase {
 public:
  using ClickEvent = engine::Event<const engine::PointerEvent&>;

  ClickEvent& Clicked() { return _click; }
  /// Adds a listener.
  PointerClickHandler& OnClick(ClickEvent::Listener action) {
    _click.Add(std::move(action));
    return *this;
  }

 private:
  void Click(const engine::PointerEvent& eventData) override { _click.Raise(eventData); }

  ClickEvent _click;
};

}  // namespace QEL
