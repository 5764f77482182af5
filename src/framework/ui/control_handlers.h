#pragma once

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace QEL {

/// What the handlers of buttons and toggles share: their element animates in a pause too, and about its centre.
/// A subclass with a `Describe` or an `Awake` of its own calls its base's.
class ControlHandler : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("center_pivot", _centerPivot); }

 protected:
  void Awake() override;

 private:
  bool _centerPivot = true;
};

/// The base of components that answer the `Button` on their object.
class ButtonClickHandler : public ControlHandler {
 protected:
  void Validate() const override;
  void Awake() override;
  virtual void OnButtonClick() = 0;

  engine::Ref<engine::Button> GetButton() const { return Get<engine::Button>(); }
};

/// The base of components that answer the `Toggle` on their object.
class ToggleButton : public ControlHandler {
 public:
  /// Sets the toggle, which calls `OnValueChanged` if that changes it.
  void SetToggle(bool isOn) { GetToggle()->SetOn(isOn); }

 protected:
  void Validate() const override;
  void Awake() override;
  virtual void OnValueChanged(bool isOn) = 0;

  engine::Ref<engine::Toggle> GetToggle() const { return Get<engine::Toggle>(); }
};

}  // namespace QEL
